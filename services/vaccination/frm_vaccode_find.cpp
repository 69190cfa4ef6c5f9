/*
 * Lets the user pick one clinic vaccine for a registry kind code. The constructor fills the combo
 * with the matching vac_setup rows, cmdExecute_Click reads the chosen row again by its key into
 * three members, and VaccCode_Search copies those to the caller. The database is opened read-only
 * both times.
 */
#include "services/vaccination/frm_vaccode_find.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "services/vaccination/vacc_db.h"

namespace qel {

namespace {
// The list text of a vaccine: its code padded or cut to 8 characters, ":", its name.
QString VacCode_ItemText(const QString& code, const QString& name) {
  // Code AB12 gets four spaces before the colon, while ABCDEFGHIJ is cut to ABCDEFGH, so the names
  // line up in a fixed-width font.
  return Trim(code).leftJustified(8, QLatin1Char(' '), true) + QLatin1Char(':') + Trim(name);
}
}  // namespace

frmvaccodeFind::frmvaccodeFind(const QString& kindCode, QWidget* caller) : QDialog(caller), g_JubCode(kindCode) {
  setObjectName(QStringLiteral("frmvaccodeFind"));
  setWindowTitle(QStringLiteral("백신코드 설정"));
  auto* lay = new QGridLayout(this);
  Label1 = new QLabel(QStringLiteral("백신코드를 선택하세요."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  lay->addWidget(Label1, 0, 0, 1, 2);
  cboVaccode = new QComboBox(this);
  cboVaccode->setObjectName(QStringLiteral("cboVaccode"));
  lay->addWidget(cboVaccode, 1, 0, 1, 2);
  const QString captions[2] = {QStringLiteral("적용"), QStringLiteral("취소")};
  for (int i = 0; i < 2; ++i) {
    cmdExecute[size_t(i)] = new QPushButton(captions[i], this);
    cmdExecute[size_t(i)]->setObjectName(QStringLiteral("cmdExecute_%1").arg(i));
    lay->addWidget(cmdExecute[size_t(i)], 2, i);
    connect(cmdExecute[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdExecute_Click(i); });
  }

  const QString kind = Trim(g_JubCode);
  // A database that does not open leaves the list empty without a message.
  if (auto db = Database::Open(Trim(Db_Vac) + QStringLiteral(".mdb"), Database::ReadOnly)) {
    Query q(*db, QStringLiteral("SELECT Key, code, Nm, Jcode FROM vac_setup ORDER BY rowid"));
    while (q.Ok() && q.Next()) {
      // An empty kind matches nothing; without this test it would match every row whose own kind
      // comes out empty. Letter case is ignored.
      if (kind.isEmpty() || VaccKind_OfJcode(q.Value(3).toString()).compare(kind, Qt::CaseInsensitive) != 0) continue;
      cboVaccode->addItem(VacCode_ItemText(q.Value(1).toString(), q.Value(2).toString()), Trim(q.Value(0).toString()));
    }
  }
  if (cboVaccode->count() > 0) cboVaccode->setCurrentIndex(0);
  resize(300, 160);  // 4455 x 2415 twips
  Form_CenterOn(caller, this);
  Form_DualOffset(this);
}

int frmvaccodeFind::Count() const { return cboVaccode->count(); }

void frmvaccodeFind::cmdExecute_Click(int index) {
  // With an empty list the current index is -1: nothing is read, the three members stay empty, and
  // the dialog is still accepted.
  if (index == 0 && cboVaccode->currentIndex() >= 0) {
    // the row by its full key: a code longer than the list shows still finds its vaccine
    const QString key = cboVaccode->currentData().toString();
    if (auto db = Database::Open(Trim(Db_Vac) + QStringLiteral(".mdb"), Database::ReadOnly)) {
      Query q(*db, QStringLiteral("SELECT Key, code, No FROM vac_setup WHERE Key = ?"));
      q.Bind(1, key);
      if (q.Ok() && q.Next()) {
        g_Vkey = Trim(q.Value(0).toString());
        g_VCode = Trim(q.Value(1).toString());
        g_VNo = Trim(q.Value(2).toString());
      }
    }
  }
  if (index == 0)
    accept();
  else
    reject();
}

// All three pointers must be valid, as they are written without a test. After a cancel the members
// are still empty, so the caller gets empty texts.
void VaccCode_Search(QWidget* caller, const QString& kindCode, QString* vkey, QString* vcode, QString* vno) {
  vkey->clear();
  vcode->clear();
  vno->clear();
  frmvaccodeFind w(kindCode, caller);
  if (w.Count() <= 1)
    w.cmdExecute_Click(0);  // nothing to choose: answered without the window
  else
    Show_Modal(&w);
  *vkey = w.g_Vkey;
  *vcode = w.g_VCode;
  *vno = w.g_VNo;
}

}  // namespace qel

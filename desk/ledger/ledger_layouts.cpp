#include "desk/ledger/ledger_layouts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/path_local.h"

namespace qel {
namespace {

struct Col {
  const char* head;
  double width;
};

void Design(Spread& g, std::initializer_list<Col> cols, int mode) {
  g.Reset();
  g.SetMaxCols(int(cols.size()));
  g.SetMaxRows(20);
  int c = 0;
  for (const Col& col : cols) {
    ++c;
    g.SetText(0, c, QString::fromUtf8(col.head));
    g.SetColWidth(c, col.width);
  }
  g.SetOperationMode(mode);
}

}  // namespace

void ListSp0_Design(Spread& g) {
  Design(g,
         {{"챠트번호", 9}, {"수진자명", 10}, {"주민번호", 14}, {"시간", 8}, {"상태", 7}, {"보험구분", 12},
          {"특수구분", 10}, {"진료과", 10}, {"진료실", 10}, {"접수구분", 10}, {"일자", 9}},
         Spread::OperationModeRow);
}

void ListSp2_Design(Spread& g) {
  Design(g,
         {{"예약일자", 11.5}, {"챠트번호", 9}, {"수진자명", 10}, {"예약시간", 9}, {"메모", 16}, {"진료과", 12},
          {"진료실", 12}, {"검사실", 12}, {"KEY", 10}},
         Spread::OperationModeSingle);
  g.SetColHidden(9, true);
}

void ListSp3_Design(Spread& g) {
  Design(g,
         {{"챠트번호", 9}, {"이    름", 10}, {"주민등록번호", 14}, {"가입자명", 10}, {"가입자주민", 14},
          {"전화번호", 13}, {"주    소", 40}},
         Spread::OperationModeRow);
  g.SetMaxRows(30);
}

QString ListSp_Path(int n) { return QStringLiteral("c:\\qel\\ss_tab\\listsp%1.ss2").arg(n); }

bool Ledger_LayoutFiles() {
  bool ok = true;
  struct {
    int n;
    void (*design)(Spread&);
  } const files[] = {{0, &ListSp0_Design}, {2, &ListSp2_Design}, {3, &ListSp3_Design}};
  for (const auto& f : files) {
    const QString local = Path_Local(ListSp_Path(f.n));
    if (QFileInfo::exists(local)) continue;
    QDir().mkpath(QFileInfo(local).absolutePath());
    Spread g;
    f.design(g);
    ok = g.SaveToFile(ListSp_Path(f.n)) && ok;
  }
  return ok;
}

int Layout_CellPixels(const SpreadView& view, const QString& text) {
  const QFontMetrics fm(view.font());
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
  // a view that draws grid lines gives each cell its column less the line
  return widest + 2 * margin + (view.showGrid() ? 1 : 0);
}

double Layout_CharsFor(const SpreadView& view, const QString& text) {
  // the view lays a column of w characters w average characters and 6 px wide; in half characters,
  // so that the column's pixels never fall short of the text
  return std::ceil(2.0 * (Layout_CellPixels(view, text) - 6) / std::max(view.fontMetrics().averageCharWidth(), 1)) / 2;
}

int Layout_ButtonWidth(const QPushButton& button) {
  QStyleOptionButton o;
  o.initFrom(&button);
  o.text = button.text();
  // the style draws the caption inside its contents rectangle: the rest of the width is its frame
  const int frame = button.width() - button.style()->subElementRect(QStyle::SE_PushButtonContents, &o, &button).width();
  return button.fontMetrics().horizontalAdvance(button.text()) + frame;
}

}  // namespace qel

#include "platform/ui/date_typing.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <array>

#include "platform/ui/dialogs.h"

namespace qel {

namespace {

// Keeps its own account of the typed parts: the box's own section editing is shown while typing but
// depends on where the caret stood and can leave a part half-typed, so the date is taken from the keys.
class DateTypingFilter : public QObject {
 public:
  explicit DateTypingFilter(QDateEdit* box) : QObject(box), box_(box) { box->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != box_) return false;
    switch (event->type()) {
      case QEvent::FocusIn:
        // after the click that gave the focus has placed its caret
        QTimer::singleShot(0, box_, [b = QPointer<QDateEdit>(box_)] {
          if (b && b->hasFocus()) b->setSelectedSection(QDateTimeEdit::YearSection);
        });
        return false;
      case QEvent::FocusOut:
        Finish();
        return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
        Finish();
        return false;
      case QEvent::KeyPress:
        return Key(static_cast<QKeyEvent*>(event));
      default:
        return false;
    }
  }

 private:
  bool Key(QKeyEvent* e) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
      Finish();
      return false;
    }
    const QString t = e->text();
    const QChar c = t.size() == 1 ? t[0] : QChar();
    if (c.isDigit() && c.unicode() < 128) {
      if (!typing_) Start();
      QString& p = parts_[size_t(part_)];
      p += c;
      Forward(e);
      if (Part_Complete(part_, p)) {
        if (part_ == 2) {
          Finish();
          return true;
        }
        ++part_;
      }
      return true;
    }
    if (c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char('/')) {
      if (!typing_) return true;
      // a separator ends a part typed short (2026-3-4); right after a full part it is only a separator
      if (!parts_[size_t(part_)].isEmpty() && part_ < 2) {
        ++part_;
        Forward(e);
      }
      return true;
    }
    if (!typing_) return false;
    switch (e->key()) {
      case Qt::Key_Backspace:
        // starts the entry over from the date the box had
        Restore();
        typing_ = false;
        box_->setSelectedSection(QDateTimeEdit::YearSection);
        return true;
      case Qt::Key_Escape:
        Restore();
        typing_ = false;
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        // a refused date keeps the box: the window does not move on to its next control
        return !Finish();
      default:
        Finish();
        return false;
    }
  }

  static bool Part_Complete(int part, const QString& p) {
    if (part == 0) return p.size() >= 4;
    if (p.size() >= 2) return true;
    // a month from 2 and a day from 4 cannot take a second digit
    return part == 1 ? p[0] > QLatin1Char('1') : p[0] > QLatin1Char('3');
  }

  void Start() {
    typing_ = true;
    part_ = 0;
    parts_ = {};
    before_ = box_->date();
    box_->setSelectedSection(QDateTimeEdit::YearSection);
  }

  // shows the key in the box without telling the window of the half-typed dates
  void Forward(QKeyEvent* e) {
    const QSignalBlocker quiet(box_);
    static_cast<QObject*>(box_)->event(e);
  }

  void Restore() {
    const QSignalBlocker quiet(box_);
    box_->setDate(before_);
  }

  // False when the typed date was refused.
  bool Finish() {
    if (!typing_) return true;
    typing_ = false;
    const QString typed = parts_[0] + (parts_[1].isEmpty() ? QString() : QLatin1Char('-') + parts_[1]) +
                          (parts_[2].isEmpty() ? QString() : QLatin1Char('-') + parts_[2]);
    QDate d;
    if (parts_[0].size() == 4 && !parts_[1].isEmpty() && !parts_[2].isEmpty())
      d = QDate(parts_[0].toInt(), parts_[1].toInt(), parts_[2].toInt());
    Restore();
    if (d.isValid() && d >= box_->minimumDate() && d <= box_->maximumDate()) {
      box_->setDate(d);  // the window hears of the typed date once
      return true;
    }
    // told after the event that ended the entry, the box taking the focus back for a new entry
    QTimer::singleShot(0, box_, [b = QPointer<QDateEdit>(box_), typed] {
      if (!b) return;
      Msg_Box(DateEdit_Refusal(b, typed), vbExclamation);
      if (b->isVisible() && b->isEnabled()) b->setFocus(Qt::OtherFocusReason);
    });
    return false;
  }

  QDateEdit* box_;
  bool typing_ = false;
  int part_ = 0;
  std::array<QString, 3> parts_;
  QDate before_;
};

}  // namespace

void DateEdit_Typing(QDateEdit* box) { new DateTypingFilter(box); }

QString DateEdit_Refusal(const QDateEdit* box, const QString& typed) {
  const QString name = box->accessibleName().isEmpty() ? QStringLiteral("날짜") : box->accessibleName();
  return QStringLiteral("%1에 입력한 날짜가 올바르지 않습니다: %2\n연월일 8자리(예: 20261101)로 입력하세요.")
      .arg(name, typed.isEmpty() ? QStringLiteral("(없음)") : typed);
}

}  // namespace qel

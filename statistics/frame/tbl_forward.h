// The controls the statistics windows' headers name (FrmTbl1 to FrmTbl6), declared once; each window's
// source includes the Qt headers of those it makes.
#pragma once
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace qel {

class MaskEdBox;
class Spread;
class SpreadView;

}  // namespace qel

// FrmFileselect ("청구마스터파일 선택"): the choice of claim databases of a year for the whole-year Open
// of the claim statistics window. The caller points the file list at a folder and a pattern, shows the
// dialog modally and reads the chosen files afterwards.
#pragma once
#include <QDialog>
#include <QStringList>
#include <array>

class QLabel;
class QListWidget;
class QPushButton;

namespace qel {

class FrmFileselect : public QDialog {
  Q_OBJECT

 public:
  explicit FrmFileselect(QWidget* parent = nullptr);

  QListWidget* FileAsk = nullptr;
  std::array<QPushButton*, 2> Cmdfs{};  // 0 "확인", 1 "취소"
  QLabel* Lblfs = nullptr;

  // Lists the files of a folder (a system path) whose names match the pattern ("?" one character,
  // "*" any, without regard to letter case), in name order. A folder that is not there lists none.
  void FileAsk_Set(const QString& folder, const QString& pattern);
  QString Folder() const { return folder_; }
  // The chosen file names in list order (none after "취소").
  QStringList Chosen() const;

  void Cmdfs_Click(int index);

 private:
  QString folder_;
};

}  // namespace qel

// The imaging system's message channel: one-line message files dropped into its pick-up folder.
// The imaging system is outside the suite; it takes the files away and answers nothing. One
// interface, the file writer, and a simulator for tests and the demo clinic.
//
// Simulator rules (PacsHisSim): every file it writes is taken away after its delay (or at once by
// TakeAll); before taking it the line is read as the imaging system reads it (cp949, a head of three
// bar-separated items whose third is the field count, exactly count + 3 bars, CR LF at the end and
// nowhere else). A malformed file is refused: it stays in the folder and its name is kept in
// Refused().
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace qel {

class PacsHis {
 public:
  virtual ~PacsHis() = default;
  // Writes the message as folder\name (a system path), under a temporary name and then renamed into
  // place, replacing a file of that name. False and err filled when it could not.
  virtual bool Write(const QString& folder, const QString& name, const QByteArray& bytes, QString* err) = 0;
  // True while the file is still in the folder (not yet taken by the imaging system).
  virtual bool Present(const QString& folder, const QString& name) = 0;
};

class PacsHisFile : public PacsHis {
 public:
  bool Write(const QString& folder, const QString& name, const QByteArray& bytes, QString* err) override;
  bool Present(const QString& folder, const QString& name) override;
};

// One message as the imaging system reads it.
struct PacsHisMessage {
  QString file;        // the file name
  QString type, event;  // "ORM" "NEW", ...
  QStringList fields;  // the count the head gives
};

class PacsHisSim : public PacsHisFile {
 public:
  // delayMs < 0: files are taken only by TakeAll.
  explicit PacsHisSim(int delayMs = 200);
  ~PacsHisSim() override;
  bool Write(const QString& folder, const QString& name, const QByteArray& bytes, QString* err) override;
  // Takes every file written and not yet taken.
  void TakeAll();
  const std::vector<PacsHisMessage>& Taken() const { return taken_; }
  const QStringList& Refused() const { return refused_; }
  // Reads one message file; false and why filled when it is malformed.
  static bool Parse(const QByteArray& bytes, PacsHisMessage* msg, QString* why);

 private:
  void Take(const QString& folder, const QString& name);
  int delay_;
  std::vector<std::pair<QString, QString>> pending_;
  std::vector<PacsHisMessage> taken_;
  QStringList refused_;
  std::shared_ptr<bool> alive_;
};

// Makes the channel at its first use (the programs' hook, installed by every program that opens a
// room: the simulator where the workstation is marked for it, else the file writer).
inline std::function<std::unique_ptr<PacsHis>()> Pacs_His_Factory;
// The channel in use (made at the first use, or set).
PacsHis& Pacs_His();
// Sets the channel; nullptr lets the next use make it again.
void Pacs_His_Set(std::unique_ptr<PacsHis> channel);

}  // namespace qel

// The printer back-ends of page documents: QPainter on a QPrinter (a system printer by name, the
// default printer, or a PDF file where the printer setting names one), and a recording back-end
// that keeps every job for tests. Also the page drawing itself, for a printer or an image.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/print/page_document.h"

class QPainter;

namespace qel {

// The printer a job goes to, as the settings give it: a name of the printer list (empty: the
// default printer) and its port. A name or port that ends in ".pdf" (or a port "FILE:<path>.pdf")
// is a PDF file at that system path (mapped by Path_Local).
struct PrinterChoice {
  QString name;
  QString port;
};

// The PDF file a choice names (a local path), or "" when it names a printer.
QString Printer_PdfPath(const PrinterChoice& printer);
// The workstation's default printer: the device of win.ini's [windows] section (c:\winnt, then
// c:\windows); an empty choice (the system's default printer) when neither names one.
PrinterChoice Printer_Default();
// The file the next document for the PDF file localPath goes to (see Print_Document): localPath, or
// the first of <name>-2.pdf, <name>-3.pdf, ... that is not on disk, taken by creating it empty, so that
// no other program or run takes it too. "" when the folder cannot be written.
QString Pdf_NextPath(const QString& localPath);
// The drive ("Q:") or network share ("\\server\share") a system path lies on when that is not there,
// else "" (also for a relative path). Print files' folders are made below a drive, never the drive.
QString Print_DriveMissing(const QString& path);
// Printers installed on this machine, and the default one ("" when there is none).
QStringList Printer_Names();
QString Printer_DefaultName();

// Prints the document whole; an empty choice prints on the default printer (Printer_Default).
// False and *err (a message for the user) when the printer is not there or the job fails; nothing is printed then. Under a Print_Recorder the job is recorded.
// A PDF printer's document goes to its file when that is not there yet, else to a new file beside it
// (qel.pdf, qel-2.pdf, qel-3.pdf, ...): no document replaces another of any program or run.
bool Print_Document(const PageDocument& doc, const PrinterChoice& printer, QString* err);
// The document as a PDF file (created or replaced). False and *err when it cannot be written.
bool Print_ToPdf(const PageDocument& doc, const QString& localPath, QString* err);

// Draws one page (1-based) on a painter whose unit is one twip at the printable origin.
void Page_Draw(const PageDocument& doc, int page, QPainter& painter);
// One page as an image at dpi dots per inch, white paper, origin at the page's printable corner.
QImage Page_Image(const PageDocument& doc, int page, int dpi);

// One job the recorder kept.
struct PrintJob {
  PageDocument doc;  // empty for a raw job
  PrinterChoice printer;
  QString port;      // a raw job's port
  QByteArray bytes;  // a raw job's bytes
  bool raw = false;
};

// The recording back-end: while one exists, documents and raw jobs go to it instead of a printer.
// FailWith makes the next jobs fail with that message (a printer out of paper, a queue gone).
// Recorders nest: the newest records.
class Print_Recorder {
 public:
  Print_Recorder();
  ~Print_Recorder();
  Print_Recorder(const Print_Recorder&) = delete;
  Print_Recorder& operator=(const Print_Recorder&) = delete;
  const std::vector<PrintJob>& Jobs() const { return jobs_; }
  void Clear() { jobs_.clear(); }
  void FailWith(const QString& message) { fail_ = message; }

  // For the back-ends: true when the job was taken (recorded or refused, *err set then).
  static bool Take(PrintJob job, bool* ok, QString* err);

 private:
  std::vector<PrintJob> jobs_;
  QString fail_;
  Print_Recorder* outer_ = nullptr;
};

}  // namespace qel

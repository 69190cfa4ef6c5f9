// Checks of printed documents that tests share: whether a page document reads on paper, and the text
// of a printed PDF file.
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

namespace qel {
class PageDocument;
}

namespace qel::test {

// What keeps the document from reading on paper, one line per fault ("" when nothing): a text printed
// smaller than minPoints, a text off the printable page, or a text running into (or touching) the
// next text of its line.
QString Print_Problems(const PageDocument& doc, double minPoints);

// The text of a PDF file as pdftotext lays it out (-layout); "" when it cannot be read.
QString Pdf_Text(const QString& path);

// What a barcode reader finds on each page of a PDF file printed on paper and scanned at dpi (pages drawn
// by poppler's pdftoppm, read by zbar's zbarimg): per page the raw bytes of its codes one after the
// other; an empty entry for a page where it finds none. Empty when the file cannot be drawn.
QList<QByteArray> Pdf_Codes(const QString& pdf, int dpi);

}  // namespace qel::test

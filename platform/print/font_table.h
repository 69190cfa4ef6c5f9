// The one table that maps the font names of the system ("굴림체", "돋움", "바탕") to the Nanum
// fonts installed here, so Korean text prints the same on every machine.
#pragma once
#include <QFont>
#include <QString>

namespace qel {

struct PrintFont;

// The installed family for a font name of the system; an unknown name keeps its own name when
// that family is installed, else the Nanum gothic font.
QString Font_Family(const QString& systemName);
// A QFont of the print font whose pixel size counts twips (1 point = 20 twips), for drawing on a
// painter scaled to twips and for measuring.
QFont Font_ForTwips(const PrintFont& font);

}  // namespace qel

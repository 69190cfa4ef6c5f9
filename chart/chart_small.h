// Small helpers the chart files share; one copy, so files compiled together do not clash.
#pragma once
#include <QComboBox>
#include <QCoreApplication>
#include <QString>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "core/setting_names.h"

namespace qel {

inline constexpr int kTwips = 15;  // twips a pixel

// A cell's text, trimmed, and as it stands.
inline QString Cell(const Spread& g, int r, int c) { return Trim(g.GetText(r, c)); }
inline QString Cell_Raw(const Spread& g, int r, int c) { return g.GetText(r, c); }
inline int Next_Row(const Spread& g, int r) { return r < g.MaxRows() ? r + 1 : r; }
inline QString Num_Text(double v) { return QString::number(v, 'g', 10); }
// yyyy-mm-dd of a yyyymmdd.
inline QString Dashed(const QString& ymd) { return ymd.left(4) + '-' + ymd.mid(4, 2) + '-' + ymd.mid(6, 2); }
inline QString Today() { return Clock_Today().toString(QStringLiteral("yyyyMMdd")); }
// The month's chart database of a visit date.
inline QString Month_Path(const QString& ymd) { return Setting_ChartDb() + ymd.mid(2, 4) + QStringLiteral(".mdb"); }
inline void Yield() { QCoreApplication::processEvents(); }
// An entry of a combo box, when it has one.
inline void Select(QComboBox* c, int i) {
  if (c && i >= 0 && i < c->count()) c->setCurrentIndex(i);
}

}  // namespace qel

// The embedded browser (Qt WebEngine) behind WebPage, for the programs' windows on a real server.
#pragma once

namespace qel {

// Installs WebPage_Factory with the embedded browser (the chart program's hook table). Call before the
// first page is made.
void WebEngine_Install();

}  // namespace qel

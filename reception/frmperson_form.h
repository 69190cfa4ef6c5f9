// The reception window as the registration, banner and grid modules see it (PersonForm).
#pragma once
#include <memory>

namespace qel {

class PersonForm;
class frmperson;

// A PersonForm over the window's controls and values; the window must outlive it.
std::unique_ptr<PersonForm> PersonForm_Of(frmperson& window);

}  // namespace qel

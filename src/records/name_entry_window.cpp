// Placeholder bodies: this part of the game is not built yet.
#include "table/game.h"
#include "records/name_entry_window.h"

namespace trimba {

Form5::Form5(Platform& platform) : WindowModel("Form5"), m_platform(platform) {}
void Form5::activate() {}
bool Form5::click(const std::string&) { return false; }
void Form5::type(const std::string&) {}

}  // namespace trimba

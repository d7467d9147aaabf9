// Placeholder bodies: the pictures are not drawn yet.
#include "windows/art/pictures.h"

namespace trimba::art {

QPixmap picture(const std::string&, QSize, qreal) { return {}; }
QIcon windowIcon() { return {}; }
QCursor cursor(const std::string&) { return {}; }

}  // namespace trimba::art

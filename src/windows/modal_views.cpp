// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/modal_views.h"

#include <map>

namespace trimba {

namespace {

std::map<std::string, ModalViewMaker>& registry() {
    // Built on first use, so it exists however early a view registers.
    static std::map<std::string, ModalViewMaker> makers;
    return makers;
}

}  // namespace

void registerModalView(const std::string& windowName, ModalViewMaker maker) {
    // A repeated name replaces its earlier maker.
    registry()[windowName] = std::move(maker);
}

const ModalViewMaker* findModalView(const std::string& windowName) {
    const auto it = registry().find(windowName);
    // Points into the map itself; adding other names leaves it valid.
    return it == registry().end() ? nullptr : &it->second;
}

}  // namespace trimba

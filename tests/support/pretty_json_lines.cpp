// SPDX-License-Identifier: GPL-3.0-or-later
// Copies standard input to standard output, writing every line that holds one JSON object
// with one field a line (indented by two blanks, the fields in their order), so that the
// expected output of a driver script shows in a diff which field changed. Other lines are
// copied as they are.

#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.front() == '{') {
            const auto parsed = nlohmann::ordered_json::parse(line, nullptr, false);
            if (!parsed.is_discarded()) {
                std::cout << parsed.dump(2) << '\n';
                continue;
            }
        }
        std::cout << line << '\n';
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the engine's English catalogue from the translation file: a C++ source that defines
// englishText (base/language.h) over a sorted table of every finished translation.
//
//   ts_catalogue translations/trimba_en.ts english_catalogue.cpp
//
// The translation file is the XML that Qt's lupdate writes and Qt Linguist edits; this reads
// the part of it that matters here (contexts, messages, their source and translation) and
// fails loudly on anything it does not understand, so that a broken file stops the build.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string context, source, english;
};

// Appends the UTF-8 bytes of a code point.
void appendUtf8(std::string& out, unsigned long cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The character data of an element with its entities and character references resolved.
std::string decode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const std::size_t end = text.find(';', i);
        if (end == std::string::npos) throw std::runtime_error("unterminated entity");
        const std::string name = text.substr(i + 1, end - i - 1);
        if (name == "amp")
            out += '&';
        else if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else if (name.size() > 2 && name[0] == '#' && name[1] == 'x')
            appendUtf8(out, std::stoul(name.substr(2), nullptr, 16));
        else if (name.size() > 1 && name[0] == '#')
            appendUtf8(out, std::stoul(name.substr(1), nullptr, 10));
        else
            throw std::runtime_error("unknown entity &" + name + ";");
        i = end;
    }
    return out;
}

// A tiny reader of the elements of the file, in document order.
class Reader {
  public:
    explicit Reader(std::string xml) : m_xml(std::move(xml)) {}

    // The next tag at or after the position: its name ("context", "/context"...), its text
    // up to '>' and whether it closes itself. False at the end of the file.
    bool nextTag(std::string& name, std::string& tag, bool& selfClosing) {
        for (;;) {
            const std::size_t open = m_xml.find('<', m_pos);
            if (open == std::string::npos) return false;
            if (m_xml.compare(open, 4, "<!--") == 0) {
                m_pos = m_xml.find("-->", open);
                if (m_pos == std::string::npos) throw std::runtime_error("unterminated comment");
                continue;
            }
            const std::size_t close = m_xml.find('>', open);
            if (close == std::string::npos) throw std::runtime_error("unterminated tag");
            tag = m_xml.substr(open + 1, close - open - 1);
            m_pos = close + 1;
            if (tag.empty() || tag[0] == '?' || tag[0] == '!') continue;
            selfClosing = tag.back() == '/';
            const std::size_t nameEnd = tag.find_first_of(" \t\r\n/", tag[0] == '/' ? 1 : 0);
            name = tag.substr(0, nameEnd);
            return true;
        }
    }

    // The character data up to the closing tag of `name`, decoded.
    std::string textUntilClose(const std::string& name) {
        const std::string closing = "</" + name + ">";
        const std::size_t end = m_xml.find(closing, m_pos);
        if (end == std::string::npos) throw std::runtime_error("no " + closing);
        const std::string raw = m_xml.substr(m_pos, end - m_pos);
        m_pos = end + closing.size();
        if (raw.find('<') != std::string::npos)
            throw std::runtime_error("markup inside <" + name + ">");
        return decode(raw);
    }

  private:
    std::string m_xml;
    std::size_t m_pos = 0;
};

bool hasAttribute(const std::string& tag, const std::string& attribute) {
    return tag.find(attribute) != std::string::npos;
}

std::vector<Entry> readCatalogue(const std::string& xml) {
    Reader reader(xml);
    std::vector<Entry> entries;
    std::string context, name, tag;
    bool selfClosing = false;
    Entry message;
    bool inMessage = false, finished = false, hasTranslation = false;
    while (reader.nextTag(name, tag, selfClosing)) {
        if (name == "name" && !inMessage && !selfClosing) {
            context = reader.textUntilClose("name");
        } else if (name == "message") {
            if (hasAttribute(tag, "numerus=\"yes\""))
                throw std::runtime_error("plural messages are not supported");
            message = Entry{context, {}, {}};
            inMessage = true;
            hasTranslation = false;
        } else if (name == "source" && inMessage) {
            message.source = selfClosing ? std::string() : reader.textUntilClose("source");
        } else if (name == "translation" && inMessage) {
            // Unfinished, obsolete and vanished translations do not count.
            finished = !hasAttribute(tag, "type=");
            message.english = selfClosing ? std::string() : reader.textUntilClose("translation");
            hasTranslation = true;
        } else if (name == "/message") {
            if (hasTranslation && finished && !message.english.empty()) entries.push_back(message);
            inMessage = false;
        } else if ((name == "comment" || name == "extracomment" || name == "translatorcomment" ||
                    name == "oldsource" || name == "oldcomment") &&
                   !selfClosing) {
            reader.textUntilClose(name);
        }
    }
    return entries;
}

// The text as a C++ string literal.
std::string literal(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: ts_catalogue FILE.ts OUTPUT.cpp\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        std::stringstream buffer;
        buffer << in.rdbuf();
        std::vector<Entry> entries = readCatalogue(buffer.str());
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return a.context != b.context ? a.context < b.context : a.source < b.source;
        });
        for (std::size_t i = 1; i < entries.size(); ++i) {
            if (entries[i].context == entries[i - 1].context &&
                entries[i].source == entries[i - 1].source)
                throw std::runtime_error("twice in " + entries[i].context + ": " +
                                         entries[i].source);
        }

        std::ostringstream out;
        out << "// Written by ts_catalogue from " << argv[1] << ": do not edit.\n"
            << "#include <algorithm>\n#include <cstring>\n#include <iterator>\n\n"
            << "#include \"base/language.h\"\n\nnamespace trimba {\n\nnamespace {\n\n"
            << "struct Translation {\n    const char* context;\n    const char* source;\n"
            << "    const char* english;\n};\n\n"
            << "// Sorted by context, then by source, as strcmp orders them.\n"
            << "constexpr Translation kTranslations[] = {\n";
        for (const Entry& e : entries)
            out << "    {" << literal(e.context) << ", " << literal(e.source) << ", "
                << literal(e.english) << "},\n";
        if (entries.empty()) out << "    {\"\", \"\", \"\"},\n";
        out << "};\n\nint compare(const Translation& t, const Text& text) {\n"
            << "    const int c = std::strcmp(t.context, text.context);\n"
            << "    return c != 0 ? c : std::strcmp(t.source, text.source);\n}\n\n"
            << "}  // namespace\n\n"
            << "const char* englishText(const Text& text) {\n"
            << "    if (text.context == nullptr || text.source == nullptr) return nullptr;\n"
            << "    const auto* it = std::lower_bound(\n"
            << "        std::begin(kTranslations), std::end(kTranslations), text,\n"
            << "        [](const Translation& t, const Text& x) { return compare(t, x) < 0; });\n"
            << "    if (it == std::end(kTranslations) || compare(*it, text) != 0) return nullptr;\n"
            << "    return *it->english != '\\0' ? it->english : nullptr;\n}\n\n"
            << "}  // namespace trimba\n";

        std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
        file << out.str();
        if (!file) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "ts_catalogue: " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

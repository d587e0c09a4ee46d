/*
 * Reads and writes an INI-style settings file, rereading the whole file on every call. The text is
 * split into lines that keep their own endings, and each line is classed as a section header, a
 * key line or other, so the first matching section and key can be found. GetString and GetInt
 * return a trimmed value or the caller's default. Write changes values in place or inserts new
 * lines, then rewrites the file through ReplaceFile only when it was read or is missing. Section
 * and key names match without regard to ASCII case.
 */
#include "platform/ini_store.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/file_io.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

struct Line {
  std::string text;  // without its line ending
  std::string eol;   // "\n", "\r\n" or "" for a last line without one
};

// Data ending in "\n" yields no empty last line, and empty data yields no lines; "a\r\nb" gives
// {"a","\r\n"} and {"b",""}, so writing text then eol back reproduces the input byte for byte.
std::vector<Line> SplitLines(const std::string& data) {
  std::vector<Line> lines;
  size_t pos = 0;
  while (pos < data.size()) {
    const size_t nl = data.find('\n', pos);
    if (nl == std::string::npos) {
      lines.push_back({data.substr(pos), ""});
      break;
    }
    Line line{data.substr(pos, nl - pos), "\n"};
    if (!line.text.empty() && line.text.back() == '\r') {
      line.text.pop_back();
      line.eol = "\r\n";
    }
    lines.push_back(std::move(line));
    pos = nl + 1;
  }
  return lines;
}

// What one line of the file is, seen by the parser.
struct Parsed {
  enum Kind { Other, Section, Key } kind = Other;
  std::string name;       // section or key name, trimmed
  size_t valueStart = 0;  // index just past '=' in the line's text
};

// Headers are recognised on the trimmed text, and a header without ']' takes the rest of the line
// as its name. Key lines need only an '=' somewhere, so "[x]=1" is a header, not a key. valueStart
// indexes rawText: a first line "\xEF\xBB\xBFSpeed=50" has 3 skipped bytes and '=' at 5, giving 9.
Parsed ParseLine(const std::string& rawText, bool first) {
  std::string text = rawText;
  // A UTF-8 byte-order mark in front of the first line is not part of it.
  if (first && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  const size_t skipped = rawText.size() - text.size();
  Parsed p;
  const std::string t = Trim(text);
  if (!t.empty() && t[0] == '[') {
    const size_t close = t.find(']');
    p.kind = Parsed::Section;
    p.name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    return p;
  }
  const size_t eq = text.find('=');
  if (eq != std::string::npos) {
    p.kind = Parsed::Key;
    p.name = Trim(text.substr(0, eq));
    p.valueStart = skipped + eq + 1;
  }
  return p;
}

struct Lookup {
  std::optional<size_t> section;  // first header of the section
  std::optional<size_t> key;      // first line of the key in that section
  std::optional<size_t> lastKeyOfFirstSection;
};

// Key lines before any header never match, and of duplicate keys the first wins. Keys are looked
// up under every header of the section, but lastKeyOfFirstSection tracks only the first header,
// where Write inserts.
Lookup Find(const std::vector<Line>& lines, const std::string& section, const std::string& key) {
  Lookup r;
  bool inSection = false;
  bool inFirst = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Parsed p = ParseLine(lines[i].text, i == 0);
    if (p.kind == Parsed::Section) {
      inSection = EqualNoCase(p.name, section);
      inFirst = inSection && !r.section;
      if (inFirst) r.section = i;
      continue;
    }
    if (!inSection || p.kind != Parsed::Key) continue;
    if (inFirst) r.lastKeyOfFirstSection = i;
    if (!r.key && EqualNoCase(p.name, key)) r.key = i;
  }
  return r;
}

// Keeps at most max characters (UTF-8 sequences count as one).
void TruncateChars(std::string& s, size_t max) {
  size_t chars = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;  // continuation byte
    if (chars == max) {
      s.resize(i);
      return;
    }
    ++chars;
  }
}

bool HasLineBreakOrNul(const std::string& s) { return s.find_first_of(std::string("\r\n\0", 3)) != std::string::npos; }

}  // namespace

// Parsing stops at the first non-digit and gives 0 when there are no digits: "  -12x" is -12. The
// magnitude is capped at INT_MAX+1, so "-2147483648" gives INT_MIN while "99999999999" gives
// INT_MAX.
int ParseProfileInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Accumulate towards the sign's side so that INT_MIN itself fits; saturate beyond.
  long long v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    v = v * 10 + (text[i] - '0');
    if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) return static_cast<int>(-v);
  return v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

std::string IniStore::GetString(const std::string& section, const std::string& key, const std::string& def) const {
  std::string data;
  if (ReadWholeFile(m_path, data, kMaxFileBytes) != FileState::Read) return def;
  const std::vector<Line> lines = SplitLines(data);
  const Lookup found = Find(lines, Trim(section), Trim(key));
  if (!found.key) return def;
  const Line& line = lines[*found.key];
  std::string value = Trim(line.text.substr(ParseLine(line.text, *found.key == 0).valueStart));
  TruncateChars(value, kMaxValueChars);
  return value;
}

int IniStore::GetInt(const std::string& section, const std::string& key, int def) const {
  // A sentinel that no stored value can produce tells "missing" from "present".
  static const std::string kMissing("\n");
  const std::string value = GetString(section, key, kMissing);
  if (value == kMissing) return def;
  return ParseProfileInt(value);
}

bool IniStore::WriteInt(const std::string& section, const std::string& key, int value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d", value);
  return WriteString(section, key, buf);
}

bool IniStore::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  return Write(section, {{key, value}});
}

bool IniStore::WriteInts(const std::string& section, const std::vector<std::pair<std::string, int>>& values) {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const auto& [key, value] : values) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", value);
    texts.emplace_back(key, buf);
  }
  return Write(section, texts);
}

bool IniStore::Write(const std::string& rawSection, const std::vector<std::pair<std::string, std::string>>& values) {
  const std::string section = Trim(rawSection);
  // Every name and value is checked before the file is read: one bad pair fails the whole call and
  // writes nothing.
  if (section.empty() || HasLineBreakOrNul(rawSection) || section.find(']') != std::string::npos) return false;
  for (const auto& [rawKey, value] : values) {
    const std::string key = Trim(rawKey);
    if (key.empty() || HasLineBreakOrNul(rawKey) || HasLineBreakOrNul(value)) return false;
    // A key line starting with '[' would read back as a section header.
    if (key.find('=') != std::string::npos || key[0] == '[') return false;
  }

  std::string data;
  const FileState state = ReadWholeFile(m_path, data, kMaxFileBytes);
  if (state == FileState::Unusable) return false;  // never overwrite what we could not read
  std::vector<Line> lines = SplitLines(data);
  // New lines take the first line's ending, so a CRLF file stays CRLF.
  const std::string eol = (!lines.empty() && lines[0].eol == "\r\n") ? "\r\n" : "\n";

  for (const auto& [rawKey, value] : values) {
    const std::string key = Trim(rawKey);
    // Find runs again for each pair, so a key inserted earlier in the same call is found, and a
    // repeated key overwrites that line.
    const Lookup found = Find(lines, section, key);
    if (found.key) {
      Line& line = lines[*found.key];
      // Everything up to and including '=' is kept, spacing and byte-order mark included, and the
      // line keeps its old ending.
      line.text = line.text.substr(0, ParseLine(line.text, *found.key == 0).valueStart) + value;
      continue;
    }
    size_t at;
    std::vector<Line> inserted;
    if (found.section) {
      // New keys go after the last key under the section's first header, or straight after that
      // header.
      at = (found.lastKeyOfFirstSection ? *found.lastKeyOfFirstSection : *found.section) + 1;
    } else {
      at = lines.size();
      // A blank line separates a new section from a non-blank last line.
      if (!lines.empty() && !Trim(lines.back().text).empty()) inserted.push_back({"", eol});
      inserted.push_back({"[" + section + "]", eol});
    }
    inserted.push_back({key + "=" + value, eol});
    // A last line without an ending gets one before lines are added after it; otherwise the two
    // would merge.
    if (at > 0 && lines[at - 1].eol.empty()) lines[at - 1].eol = eol;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), inserted.begin(), inserted.end());
  }

  std::string out;
  out.reserve(data.size() + 256);
  for (const Line& line : lines) {
    out += line.text;
    out += line.eol;
  }
  // A file we would no longer read back is not written.
  if (out.size() > kMaxFileBytes) return false;
  return ReplaceFile(m_path, out.data(), out.size());
}

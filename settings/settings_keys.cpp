/*
 * Turns the key table into IniStore calls. Each read passes the default the store returns when the
 * file lacks the key, and integer reads then pass through InRange. Single writes each rewrite the
 * file and drop the store's result; WriteKeys puts one section's keys into one rewrite and reports
 * whether it worked.
 */
#include "settings/settings_keys.h"

#include <string_view>
#include <utility>
#include <vector>

#include "platform/ini_store.h"

// The flag key is the file key followed by "Active", so SoundDice's flag is "DiceSoundActive".
std::string SoundFlagKey(int event) { return std::string(g_SoundKeys[event]) + "Active"; }

namespace {
// Tested before any use, so that no stored value can overflow a conversion.
int InRange(const IntKey& key, int value) { return (value >= key.lo && value <= key.hi) ? value : key.builtIn; }
}  // namespace

int ReadKey(const IniStore& ini, const IntKey& key) {
  // A stored Speed of 60 lies outside 0..50 and reads as the built-in 38, which is 50 - 50/4.
  return InRange(key, ini.GetInt(key.section, key.name, key.builtIn));
}

std::string ReadKey(const IniStore& ini, const StringKey& key) {
  return ini.GetString(key.section, key.name, key.missing);
}

// Writes through key.variable, so it is only for keys that have one. Speed and DiceMode go through
// ReadKey instead.
void LoadKey(const IniStore& ini, const IntKey& key) { *key.variable = ReadKey(ini, key); }

// The running value is only the default for a missing key. A stored value out of range still falls
// back to builtIn, not to the running value.
void ReloadKey(const IniStore& ini, const IntKey& key) {
  *key.variable = InRange(key, ini.GetInt(key.section, key.name, *key.variable));
}

void LoadSoundKeys(const IniStore& ini, int event) {
  g_SoundFiles[event] =
      ini.GetString(kSoundsSection, g_SoundKeys[event], std::string(kBuiltInSoundFiles[event]) + ".wav");
  // Unlike the integer keys, the flag has no range, so any stored integer is kept.
  g_SoundActive[event] = ini.GetInt(kSoundsSection, SoundFlagKey(event), kBuiltInSoundActive);
}

void WriteKey(IniStore& ini, const IntKey& key) { WriteKey(ini, key, *key.variable); }

void WriteKey(IniStore& ini, const IntKey& key, int value) { ini.WriteInt(key.section, key.name, value); }

// An empty list writes nothing and counts as taken. A key from another section refuses the whole
// list before the store is called.
bool WriteKeys(IniStore& ini, std::initializer_list<const IntKey*> keys) {
  if (keys.size() == 0) return true;
  const char* section = (*keys.begin())->section;
  std::vector<std::pair<std::string, int>> values;
  for (const IntKey* key : keys) {
    if (std::string_view(key->section) != section) return false;  // one section per rewrite
    values.emplace_back(key->name, *key->variable);
  }
  return ini.WriteInts(section, values);
}

void WriteKey(IniStore& ini, const StringKey& key) { ini.WriteString(key.section, key.name, *key.variable); }

void SetKey(IniStore& ini, const IntKey& key, int value) {
  *key.variable = value;
  WriteKey(ini, key);
}

void WriteSoundKeys(IniStore& ini, int event) {
  ini.WriteInt(kSoundsSection, SoundFlagKey(event), g_SoundActive[event]);
  ini.WriteString(kSoundsSection, g_SoundKeys[event], g_SoundFiles[event]);
}

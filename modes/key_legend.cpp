#include "modes/key_legend.h"

#include "platform/script.h"
#include "state/game_config.h"

namespace {

// The forms a key's name may take, longest first: as the keys dialog names
// it ("Pad 1"), without its spaces ("Pad1"), then its first six letters,
// five ... down to the first letter alone.
constexpr size_t NameForms = 8;
std::string NameForm(int32_t key, size_t form) {
  std::string name = plat::KeyDisplayName(key);
  if (form == 0) return name;
  std::erase(name, ' ');
  return form == 1 ? name : name.substr(0, NameForms - form);  // form 2 keeps six letters, form 7 one
}

template <typename Compose>
std::string Fitted(int16_t side, size_t width, Compose compose) {
  const KeyBinding& keys = GameConfig.keyBinding[side & 1];
  const std::string player = side == 0 ? "1P" : "2P";
  if (keys.keySet == PointerKeySet) return player + " Mouse";
  std::string text;
  for (size_t form = 0; form < NameForms; ++form) {
    text = compose(player, NameForm(keys.leftKey, form), NameForm(keys.rightKey, form), NameForm(keys.fireKey, form));
    if (text.size() <= width) return text;
  }
  return text.substr(0, width);
}

}  // namespace

std::string ShortKeyLegend(int16_t side, size_t width) {
  return Fitted(side, width,
                [](const std::string& player, const std::string& left, const std::string& right,
                   const std::string& fire) { return player + " " + left + "/" + right + "/" + fire; });
}

std::string KeyLegend(int16_t side, size_t width) {
  return Fitted(side, width,
                [](const std::string& player, const std::string& left, const std::string& right,
                   const std::string& fire) { return player + " AIM " + left + " " + right + "  FIRE " + fire; });
}

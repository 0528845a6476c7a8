#include "rules/rules_internal.h"

void ResetRulesState() {
  CurrentPlayer = 0;
  FieldLayout = 0;
  Level = 2;
  SlowCeilingMap = 0;
  StageBackground = StageBackground2 = StageMusic = 0;
  for (Sprite& s : SpriteTable) s = Sprite{};
  for (PlayerStateRecord& side : PlayerState) side = PlayerStateRecord{};
  RulesScratch = RulesScratchRecord{};
  for (CpuStateRecord& cpu : CpuState) cpu = CpuStateRecord{};
  RandomState = RandomStateRecord{};
  for (int16_t& entry : RandomTable) entry = 0;
  MapImage = MapImageRecord{};
  BodyY = 0;
}

// Who the sixteen characters are, and the mood of every pose picture they own.
#include <iterator>

#include "tools/pictures/art_characters.h"

namespace pictures {
namespace {

using B = BodyForm;
using H = HeadForm;
using T = TopPiece;
using A = ArmForm;
using F = FeetForm;
using E = EyeForm;
using N = NoseForm;

constexpr Look Looks[16] = {
    // 0: the player, a sailor kid in a red cap
    {B::Egg, 22, 18, H::Round, 11, T::Cap, A::Stubby, F::Boots, E::Big, N::None, 0x2F6FE0, 0xF4F4F4, 0xE04030,
     0xF8C8A0},
    // 1: player two, the same build in green with a yellow beanie
    {B::Egg, 22, 18, H::Round, 11, T::Beanie, A::Stubby, F::Boots, E::Big, N::None, 0x30A050, 0xF4F4F4, 0xF0C020,
     0xE0A878},
    // 2: an orange fish standing on its tail
    {B::Egg, 30, 32, H::None, 0, T::Fin, A::Fins, F::Tail, E::Big, N::None, 0xF08020, 0xFFF0D0, 0xE04020, 0},
    // 3: a red crab with eyes on stalks
    {B::Wide, 36, 20, H::None, 0, T::EyeStalks, A::Claws, F::Boots, E::Big, N::None, 0xE03830, 0xF8A080, 0xC02020, 0},
    // 4: a tin robot with a visor and an antenna
    {B::Boxy, 28, 22, H::Boxy, 10, T::Antenna, A::Stubby, F::Boots, E::Visor, N::None, 0x90A8B8, 0x3878C0, 0xF04040,
     0x60F0FF},
    // 5: a bearded wizard in a starry robe
    {B::Cone, 30, 26, H::Round, 10, T::PointHat, A::Stubby, F::Hem, E::Dots, N::Beard, 0x6040B0, 0xF0D040, 0x5030A0,
     0xF0C8A8},
    // 6: a pink octopus
    {B::Egg, 32, 28, H::None, 0, T::None, A::None, F::Tentacles, E::Big, N::None, 0xF070A0, 0xFFC0D8, 0xC04070, 0},
    // 7: a penguin
    {B::Egg, 28, 34, H::None, 0, T::None, A::Flippers, F::Boots, E::Dots, N::Beak, 0x283448, 0xF8F8F8, 0xF0A020, 0},
    // 8: a yellow cat
    {B::Egg, 22, 18, H::Round, 12, T::Ears, A::Stubby, F::Boots, E::Big, N::Snout, 0xF0C040, 0xFFF0D0, 0xE09020,
     0xF0C040},
    // 9: a floating jellyfish
    {B::Egg, 32, 26, H::None, 0, T::None, A::None, F::Hem, E::Big, N::None, 0x70C0F0, 0xC0E8FF, 0x4080D0, 0},
    // 10: a knight in silver armour with a red plume
    {B::Cone, 28, 24, H::Round, 11, T::Plume, A::Stubby, F::Boots, E::Visor, N::None, 0x3050A0, 0xF0D040, 0xE03030,
     0xC8D0E0},
    // 11: a little purple imp, short enough for its wisp to float above it
    {B::Egg, 24, 22, H::None, 0, T::Horns, A::Stubby, F::Boots, E::Big, N::None, 0x8040C0, 0xC090F0, 0xF8F0E0, 0},
    // 12: a snowman in a top hat and a red scarf
    {B::Stack, 28, 26, H::Round, 11, T::TopHat, A::Sticks, F::None, E::Dots, N::Carrot, 0xF4F8FF, 0xE04040, 0x282830,
     0xF4F8FF},
    // 13: a wide green frog
    {B::Wide, 36, 24, H::None, 0, T::Bumps, A::Stubby, F::Boots, E::Big, N::None, 0x50B030, 0xE0F0A0, 0x308020, 0},
    // 14: the battle ship's pilot colours (the ship itself is drawn piece by piece)
    {B::Boxy, 28, 22, H::Boxy, 10, T::Antenna, A::Stubby, F::Boots, E::Visor, N::None, 0x707880, 0xC03020, 0xF0C020,
     0xFF6040},
    // 15: the sea king, crowned and cloaked
    {B::Cone, 34, 32, H::Round, 11, T::Crown, A::Claws, F::Hem, E::Big, N::None, 0x802040, 0xF0C030, 0xF0C030, 0x90D0B0,
     0x283070},
};

using M = Mood;

constexpr PoseRun Runs[] = {
    // 0: the player
    {1017, 1017, 0, M::Idle},
    {1018, 1018, 0, M::Blink},
    {1019, 1020, 0, M::Look},
    {1021, 1025, 0, M::Cheer},
    {1026, 1033, 0, M::Danger},
    {1036, 1037, 0, M::Pleased},
    {1038, 1039, 0, M::Hit},
    {1040, 1049, 0, M::Won},
    {1050, 1053, 0, M::Lost},
    {1054, 1055, 0, M::LostLoop},
    // 1: player two
    {1056, 1056, 1, M::Idle},
    {1057, 1057, 1, M::Blink},
    {1058, 1059, 1, M::Look},
    {1060, 1064, 1, M::Cheer},
    {1065, 1072, 1, M::Danger},
    {1075, 1076, 1, M::Pleased},
    {1077, 1078, 1, M::Hit},
    {1079, 1088, 1, M::Won},
    {1089, 1092, 1, M::Lost},
    {1093, 1094, 1, M::LostLoop},
    // 2: fish
    {1095, 1098, 2, M::Idle},
    {1099, 1105, 2, M::Gesture},
    {1107, 1108, 2, M::Cheer},
    {1110, 1111, 2, M::Danger},
    {1112, 1113, 2, M::Look},
    {1114, 1114, 2, M::Blink},
    {1115, 1117, 2, M::Hop},
    {1119, 1120, 2, M::Pleased},
    {1122, 1123, 2, M::Hit},
    {1124, 1127, 2, M::Won},
    {1129, 1129, 2, M::LostLoop},
    // 3: crab
    {1130, 1130, 3, M::Idle},
    {1131, 1134, 3, M::Gesture},
    {1135, 1141, 3, M::Lost},
    {1142, 1143, 3, M::Look},
    {1144, 1147, 3, M::Danger},
    {1148, 1149, 3, M::Blink},
    {1150, 1154, 3, M::Cheer},
    {1155, 1161, 3, M::Pleased},
    {1162, 1167, 3, M::Hit},
    {1168, 1175, 3, M::Won},
    {1176, 1176, 3, M::LostLoop},
    // 4: robot
    {1177, 1177, 4, M::Idle},
    {1178, 1184, 4, M::Gesture},
    {1185, 1187, 4, M::Cheer},
    {1188, 1191, 4, M::Danger},
    {1192, 1193, 4, M::Look},
    {1194, 1197, 4, M::Pleased},
    {1198, 1199, 4, M::Hit},
    {1200, 1203, 4, M::Won},
    {1204, 1208, 4, M::Lost},
    {1209, 1211, 4, M::Gesture},
    {1212, 1213, 4, M::Cheer},
    // 5: wizard
    {1214, 1216, 5, M::Idle},
    {1217, 1221, 5, M::Cheer},
    {1223, 1226, 5, M::Danger},
    {1227, 1230, 5, M::Pleased},
    {1231, 1236, 5, M::Hit},
    {1237, 1240, 5, M::Won},
    {1241, 1244, 5, M::Lost},
    // 6: octopus
    {1245, 1252, 6, M::Idle},
    {1253, 1258, 6, M::Cheer},
    {1260, 1262, 6, M::Danger},
    {1267, 1269, 6, M::Pleased},
    {1270, 1271, 6, M::Hit},
    {1272, 1277, 6, M::Won},
    {1278, 1284, 6, M::Lost},
    {1285, 1285, 6, M::Pleased},
    // 12: snowman (its run sits between characters 6 and 8)
    {1286, 1292, 12, M::Idle},
    {1293, 1294, 12, M::Cheer},
    {1295, 1296, 12, M::Danger},
    {1297, 1299, 12, M::Look},
    {1300, 1303, 12, M::Pleased},
    {1304, 1305, 12, M::Hit},
    {1307, 1310, 12, M::Gesture},
    {1311, 1314, 12, M::Won},
    {1315, 1318, 12, M::Lost},
    {1319, 1324, 12, M::Flake},
    {1325, 1327, 12, M::Heap},
    // 8: cat
    {1328, 1330, 8, M::Idle},
    {1331, 1334, 8, M::Cheer},
    {1338, 1340, 8, M::Danger},
    {1344, 1347, 8, M::Pleased},
    {1350, 1354, 8, M::Won},
    {1355, 1355, 8, M::LostLoop},
    {1357, 1357, 8, M::Hit},
    // 9: jellyfish
    {1358, 1361, 9, M::Idle},
    {1362, 1386, 9, M::Cheer},
    {1388, 1391, 9, M::Danger},
    {1393, 1397, 9, M::Gesture},
    {1398, 1410, 9, M::Pleased},
    {1416, 1431, 9, M::Hit},
    {1437, 1444, 9, M::Won},
    {1445, 1461, 9, M::Lost},
    // 10: knight
    {1462, 1468, 10, M::Idle},
    {1469, 1473, 10, M::Cheer},
    {1474, 1477, 10, M::Danger},
    {1478, 1479, 10, M::Look},
    {1480, 1480, 10, M::Blink},
    {1481, 1482, 10, M::Gesture},
    {1483, 1487, 10, M::Pleased},
    {1488, 1489, 10, M::Hit},
    {1491, 1498, 10, M::Won},
    {1499, 1505, 10, M::Lost},
    // 11: imp (its lost pictures are drawn 16 pixels lower, so they stand higher)
    {1506, 1514, 11, M::Idle},
    {1516, 1516, 11, M::Pleased},
    {1517, 1521, 11, M::Heart},
    {1522, 1524, 11, M::Danger},
    {1526, 1527, 11, M::Look},
    {1530, 1530, 11, M::Blink},
    {1531, 1535, 11, M::Won},
    {1536, 1541, 11, M::Wisp},
    {1543, 1544, 11, M::Hit},
    {1545, 1547, 11, M::Cheer},
    {1548, 1557, 11, M::Lost, 16},
    // 7: penguin
    {1558, 1558, 7, M::Idle},
    {1559, 1559, 7, M::Blink},
    {1560, 1561, 7, M::Gesture},
    {1564, 1567, 7, M::Cheer},
    {1568, 1572, 7, M::Danger},
    {1573, 1573, 7, M::Hop},
    {1574, 1574, 7, M::Look},
    {1575, 1575, 7, M::Hop},
    {1579, 1579, 7, M::LostLoop},
    {1580, 1581, 7, M::Hit},
    {1583, 1586, 7, M::Won},
    {1587, 1588, 7, M::Pleased},
    // 13: frog
    {1591, 1591, 13, M::Idle},
    {1592, 1596, 13, M::Cheer},
    {1598, 1599, 13, M::Won},
    {1603, 1605, 13, M::Danger},
    {1606, 1606, 13, M::Blink},
    {1607, 1607, 13, M::Look},
    {1608, 1610, 13, M::Pleased},
    {1611, 1612, 13, M::Hit},
    // 15: the sea king's poses (its pieces are drawn elsewhere)
    {1665, 1667, 15, M::Idle},
    {1668, 1668, 15, M::Blink},
    {1670, 1672, 15, M::Cheer},
    {1673, 1677, 15, M::Danger},
    {1678, 1679, 15, M::Look},
    {1680, 1683, 15, M::Pleased},
    {1689, 1694, 15, M::Hit},
    {1695, 1702, 15, M::Won},
    // the player's idle animation between the fields
    {989, 989, 0, M::Idle},
    {990, 997, 0, M::Gesture},
    {998, 998, 0, M::Blink},
    {999, 1009, 0, M::Hop},
    {1010, 1011, 0, M::Won},
    {1012, 1014, 0, M::Cheer},
    {1015, 1016, 0, M::LostLoop},
};

constexpr PieceSize Pieces[] = {
    {1319, 1324, 16, 16, "char 12 snowflakes (stage 9 falling pieces)"},
    {1325, 1327, 16, 16, "char 12 lost: melted heap"},
    {1517, 1521, 32, 32, "char 11 pleased: heart rising above"},
    {1536, 1541, 16, 16, "char 11 wisp over the head"},
    {1613, 1613, 64, 56, "char 14 battle ship hull"},
    {1616, 1643, 24, 32, "char 14 side pods"},
    {1644, 1649, 16, 24, "char 14 exhaust flames"},
    {1650, 1652, 64, 56, "char 14 hull sinking and breaking"},
    {1684, 1688, 32, 64, "char 15 pleased: spell pillar"},
    {1703, 1705, 48, 32, "char 15 lost: crumbling"},
    {1706, 1706, 24, 24, "char 15 lost: its heart gem"},
    {1707, 1707, 32, 32, "char 15 lost: glow around the gem"},
    {1708, 1713, 48, 48, "char 15 lost: the gem bursting"},
    {1714, 1714, 32, 32, "falling scrap (chars 14 and 15)"},
    {1715, 1717, 48, 32, "smoking scrap heap (chars 14 and 15)"},
    {1726, 1740, 64, 24, "char 14 hit: sparks over the hull"},
};

}  // namespace

const Look& CharacterLook(int32_t character) { return Looks[character >= 0 && character < 16 ? character : 0]; }

const PoseRun* PoseRunOf(int32_t n) {
  for (const PoseRun& r : Runs) {
    if (n >= r.first && n <= r.last) return &r;
  }
  return nullptr;
}

const PieceSize* CharacterPieceSizes(int32_t& count) {
  count = static_cast<int32_t>(std::size(Pieces));
  return Pieces;
}

}  // namespace pictures

"""The house palette of assets/art/README.md, as (base, shade) pairs, plus a few new ones that
the enemies, items, hazards and effects add (listed in that README too)."""

OUTLINE = "#2B1D3A"
WHITE = ("#FFFFFF", "#D3DAEA")
CREAM = ("#FFF2D6", "#E6CFA6")
GRASS = ("#74CF40", "#3E9A2E")
GRASS_LIGHT = "#B2EE6E"
GOLD = ("#FFC93C", "#E0902A")
GOLD_LIGHT = "#FFE57A"
RED = ("#EE4B3F", "#B72F3A")
ORANGE = ("#FF9A2E", "#E0661F")
YELLOW = "#FFD23F"
TEAL = ("#2DB7A3", "#1C877F")
TEAL_LIGHT = "#7FE3D2"
NAVY = ("#35427E", "#222B58")
BLUE = ("#3F7FE3", "#2854AA")
BLUE_LIGHT = "#9CC4FF"
PURPLE = ("#8F62DA", "#6843AD")
LAVENDER = "#C6AEF5"
STEEL = ("#D3DCEA", "#8E9BB6")
BROWN = ("#9A5B33", "#6B3C21")
PINK = "#FF6F86"

# Added with the enemies.
SKIN_TORTOISE = ("#F4D67E", "#D3A54F")
SKIN_POISON = ("#C7EE7A", "#8CC04A")
MOUTH = ("#8A2440", "#5E1730")
TONGUE = "#FF7A8A"
IRON = ("#5A6690", "#3A4368")
MAGENTA = ("#E056C8", "#A8379A")
MAGENTA_LIGHT = "#FFB3F0"
BOSS_GREEN = ("#6CC24A", "#3F8A34")
HURT_RED = ("#FF8E7E", "#DB5A5E")
HURT_GREEN = ("#B4EB92", "#7FBF62")

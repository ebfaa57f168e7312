"""The game's palette: warm, flat colours, each with a shade (flat shadow side) and a light."""

OUTLINE = "#4A2B1F"   # every outline: a warm dark brown, never black
SW = 5                # outline width of world objects and UI at reference size
SW_SMALL = 4          # characters, dishes and icons
SW_DETAIL = 3         # inner lines

CREAM, CREAM_D, CREAM_L = "#FFF1D6", "#F0D9AE", "#FFF9EC"
WHITE, WHITE_D = "#FFFBF4", "#E8DCCB"
RED, RED_D, RED_L = "#E5533D", "#B73C2B", "#F47F66"
ORANGE, ORANGE_D, ORANGE_L = "#F5932F", "#CF6D1B", "#FFB760"
YELLOW, YELLOW_D, YELLOW_L = "#FFC93C", "#E09E1C", "#FFE38E"
GREEN, GREEN_D, GREEN_L = "#72BF4F", "#4E9836", "#A3DA7D"
TEAL, TEAL_D, TEAL_L = "#35A8A0", "#247E78", "#72CFC5"
BLUE, BLUE_D, BLUE_L = "#4B9BD9", "#2F72AE", "#8BC5EF"
NAVY, NAVY_D = "#3C4A7A", "#2A345A"
PURPLE, PURPLE_D, PURPLE_L = "#8E6CC9", "#6A4DA3", "#B79BE6"
PINK, PINK_D, PINK_L = "#F59AA8", "#D97086", "#FFC6CE"
WOOD, WOOD_D, WOOD_L = "#C8834A", "#9A5A2E", "#E2A96E"
DARKWOOD, DARKWOOD_D = "#8A5433", "#6A3C22"
BROWN, BROWN_D = "#7A4A2E", "#5C3620"
GREY, GREY_D, GREY_L = "#B8ADA4", "#8E8279", "#DCD3CA"
METAL, METAL_D, METAL_L = "#D2CCC6", "#A69D96", "#F1EDE9"
CHARCOAL, CHARCOAL_D = "#5A4A44", "#40332E"
GOLD, GOLD_D, GOLD_L = "#FFC83D", "#E2951A", "#FFF0A6"
GEM, GEM_D, GEM_L = "#4FD0EE", "#2A93C4", "#D2F6FF"
GLASS, GLASS_D = "#CDEBF0", "#A3D3DC"

SKIN = ["#FFDCC0", "#F5C09A", "#DDA070", "#B5774C", "#7F4F32"]
SKIN_D = ["#F0BF9E", "#E0A37C", "#C4855A", "#985F3A", "#643B24"]
CHEEK = "#F49A8C"

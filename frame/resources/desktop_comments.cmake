# The Spanish comment of each program's desktop entry: what the program does, in a few words.
set(FRAME_DESKTOP_COMMENT_cincoval "Suma, promedio y mayores que 100 de cinco valores")
set(FRAME_DESKTOP_COMMENT_cimaval "El mayor de cuatro valores")
set(FRAME_DESKTOP_COMMENT_sumatoria "Sumatoria de i^(2x)/x")
set(FRAME_DESKTOP_COMMENT_contador "Cuenta de 0 a 2000 de 5 en 5")
set(FRAME_DESKTOP_COMMENT_acopio "Suma hasta un 0")

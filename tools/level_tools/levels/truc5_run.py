"""The designer's run of truc5: every scroll, every rifleman down first, no fall."""
from designer_run import make_bot

b = make_bot("truc5")

b.hold("d", step=10)
b.shurikens(52.0, n=4)                  # Rifle2, from twelve units
b.jump(at=79.4)                       # the pit
b.shurikens(93.0, n=4)                  # Soldier1
b.shurikens(101.5, n=4)                 # Rifle3
b.jump(at=149.3, double=16)           # high over the gap: Scroll2
b.shurikens(163.5, n=4)                 # Rifle4
b.close()

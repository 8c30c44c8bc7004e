"""The designer's run of nui12: every scroll, every guard cut down from the ledge before his, no fall."""
from nui_common import NuiBot

b = NuiBot("nui12", header="nui12 from --scene nui12 to the exit gate with all three scrolls.\n"
           "Written by tools/level_tools/levels/nui12_run.py; 0.02 s steps.")

b.hold("d", step=10)
b.shurikens(12.0, n=4)                  # Bearer1, on open ground
b.shurikens(29.4, n=4)                  # Charger1, across the gap
b.jump(at=29.6)
b.shurikens(45.4, n=4)                  # Bearer2
b.jump(at=45.6)
b.jump_over(67.5, 70.6, 80.0)           # Bolt1
b.shurikens(83.4, n=4)                  # Bearer3
b.jump(at=83.6)
b.shurikens(99.0, n=4)                  # Charger2, over the gap
b.release("d", at=100.4)                # walk off onto the low step: Scroll3
b.hold("d", after=30)
b.jump(after=4)                         # up onto Charger2's ledge
b.jump(at=115.4, landed=True, double=12)  # Scroll1, then high over the gap: Scroll2
b.pass_under(133.5, 142.0)              # Machine1
b.shurikens(149.4, n=4)                 # Bearer4
b.jump(at=149.6)
b.jump(at=163.6)
b.shurikens(168.5, n=4)                 # Charger3
b.jump_over(183.5, 186.6, 196.0)        # Bolt2
b.done("nui12")

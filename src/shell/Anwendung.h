#pragma once

// What the program sets on its QApplication before the first window: names, icon, the
// German locale and Qt's German texts. Shared by main() and the memory benchmark, which
// must start as the program does.
void AnwendungEinrichten();

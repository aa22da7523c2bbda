#pragma once
// The one place that says which code page the chart is in: the one the user
// chose (MainWindow/CodePage), else that of the window font's character set
// ("From the font"). The window and the terminal front end both ask here.

#include "settings/inifile.h"

namespace settings {

// The stored choice: an offered code page's number, or 0 for "From the font"
// when the key is missing or names no offered code page.
int ReadCodePageChoice(const IniSnapshot& ini);

// The code page in effect: `choice` when it is an offered code page, else
// the code page of the font character set `fontCharset`.
int CodePageInEffect(int choice, int fontCharset);

// The same from the settings file: the stored choice, else the stored font's.
int StoredCodePageInEffect(const IniSnapshot& ini);

}  // namespace settings

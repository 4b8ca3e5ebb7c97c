#pragma once
// Puts fresh mnemonics (Mnemoniki::Przypisz) on a menu's items or a menu bar's titles, after
// the captions were set in the active language. Submenus get theirs too.
class QMenu;
class QMenuBar;

void UstawMnemoniki(QMenu *AMenu);
void UstawMnemoniki(QMenuBar *APasek);

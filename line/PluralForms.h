#pragma once

// Texts that count are written once with a placeholder for the count ("%n page(s)"); how each count reads in
// English ("1 page", "2 pages") is said by translations/velmora_en.ts, built into the programs. Installed once,
// right after the application is made, by every program that shows such a text.
void installPluralForms();

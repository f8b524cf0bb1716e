/*
 * At start, sets the label's font by language and then, unless JUSTFONT is set, the text typed for
 * that language.
 */
#include "core/Language_Set.h"

#include "core/FontManager.h"
#include "rules/DataTableManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UILabel.h"

int Language_Set::FontIndexOf(int language) {
  if (language == 0) return 0;
  if (language >= 1 && language <= 3) return 1;
  return 4;
}

void Language_Set::Start() {
  const int language = DataTableManager::LanguageIndex();
  engine::UILabel* label = gameObject()->GetComponent<engine::UILabel>();
  if (!label) {
    engine::Debug::LogError("Language_Set: no label on " + name());
    return;
  }
  // A language left empty in the scene falls back to ENG, so an untranslated label is not blank.
  if (!JUSTFONT) {
    for (std::string* t : {&KOR, &JAP, &CHA, &THI, &IND, &RUA, &VIT, &POR, &GER})
      if (t->empty()) *t = ENG;
  }
  if (const std::string* font = FontManager::FontAt(FontIndexOf(language))) label->SetFontName(*font);
  if (JUSTFONT) return;
  // The order must follow the "Language" numbers, and the index must be 0 to 9.
  const std::string* texts[] = {&ENG, &KOR, &JAP, &CHA, &THI, &IND, &RUA, &VIT, &POR, &GER};
  label->SetText(*texts[language]);
}

/*
 * Puts a font and a language-table text on a component's label. Start passes its own id with
 * nothing around it, while other components can call the shared static step with texts of their
 * own.
 */
#include "core/Language_Set_Csv.h"

#include <string>

#include "core/FontManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "rules/DataBaseScript.h"

void Language_Set_Csv::ShowTableText(engine::Component& self, int id, std::string_view before,
                                     std::string_view after) {
  engine::UILabel* label = self.gameObject()->GetComponent<engine::UILabel>();
  if (!label) {
    engine::Debug::LogError("Language_Set_Csv: no label on " + self.name());
    return;
  }
  // The language number is the font index here, without Language_Set's grouping.
  if (const std::string* font = FontManager::FontAt(DataTableManager::LanguageIndex()))
    label->SetFontName(*font);
  std::string text(before);
  text += DataBaseScript::Text(id);
  text += after;
  label->SetText(text);
}

void Language_Set_Csv::Start() { ShowTableText(*this, CSVNUM, {}, {}); }

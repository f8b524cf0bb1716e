#pragma once
// EffectManager: the one place screens give feedback through: toasts, result and reward
// popups, upgrade and break effects, and the UI sounds. It makes each popup from a template,
// hands it its content and forgets it; a few popup families keep only their newest copy.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class EffectManager : public engine::Component {
 public:
  // The last one started; a destroyed one reads as none.
  static inline engine::Ref<EffectManager> instance;

  // Text ids of the shortcut toasts.
  static constexpr int kTextBuySuccess = 171;
  static constexpr int kTextJustSuccess = 285;
  static constexpr int kTextUpgradeSuccess = 156;
  static constexpr int kTextNotEnough = 172;
  static constexpr int kTextInvenFull = 173;
  static constexpr int kTextFail = 704;
  static constexpr int kTextNeedLogin = 923;
  static constexpr int kTextWait = 912;
  static constexpr int kTextWave = 170;

  // Names of the messages the popups made from templates receive.
  static constexpr const char* kSetLabelMessage = "SetLabelMessage";
  static constexpr const char* kSetUI_Weapon = "SetUI_Weapon";
  static constexpr const char* kSetUI_Get_Material = "SetUI_Get_Material";
  static constexpr const char* kSetUI_Eq = "SetUI_Eq";
  static constexpr const char* kSetEq_10x = "SetEq_10x";
  static constexpr const char* kGetNum_ = "GetNum_";
  // A text popup's colour, {r, g, b, a} in millionths, sent before its text.
  static constexpr const char* kSetLabelColor = "SetLabelColor";
  // A sweep popup's content, {weapon, count1, count2, count3}.
  static constexpr const char* kSet_Items = "Set_Items_wp_item1_item2_item_3";

  // Toasts made in one frame are moved down until they no longer overlap, this far apart.
  static constexpr float kToastGap = 8.0f;

  // Sounds.
  engine::Ref<engine::AudioSource> Audio_This;
  std::vector<engine::AudioClip> AudioSound_;
  std::vector<engine::AudioClip> AudioSound_Click, AudioSound_Success, AudioSound_Buy,
      AudioSound_Upgrade, AudioSound_Craft, AudioSound_Break, AudioSound_Equip, AudioSound_Drop;
  engine::AudioClip AudioSound_Error, AudioSound_Elect;

  // Template names (registered with engine::RegisterTemplate).
  std::vector<std::string> SystemMessageOb;  // by kind: 1 positive, 2 negative
  std::string SystemMessageOb_Gold, SystemMessageOb_Gem;
  std::string SystemMessageOb_LVUP;
  std::vector<std::string> SystemMessageOb_Tuto;
  std::string SysMsg_Wave, SysMsg_inGame_Get_Wp, SysMsg_inGame_Get_Material, SysMsg_Get_Material;
  std::string UI_POPUP_GETITEM_4_WP_BCOIN, UI_POPUP_GETITEM_4_WP_M32;
  std::string MSG_POPUP_EQ_1X, MSG_POPUP_EQ_10X, MSG_POPUP_EQ_50X;
  std::vector<std::string> UI_UPGRADE_SUCCESS;
  std::string UI_UPGRADE_FAIL;
  std::vector<std::string> FX_UPGRADE_COLOR, FX_BREAK_WP, NGUI_EF_UPGRADE;
  std::string UI_Message_KeyGet;
  std::vector<std::string> UI_NotenoughMeg;
  std::string Ob_SystemMsg;
  std::string Ob_Notice;  // a notice that stays until dismissed

  // Where popups are placed; unset: the first UI root of the scene.
  engine::Ref<engine::GameObject> PopupParent;

  // The live copy of each one-at-a-time family.
  engine::Ref<engine::GameObject> OB_INS_TXTUP, OB_POPUP_INGAME_GETMAT, INS_OB_UPGRADE, OB_UI_INS,
      Ob_Ins_Msg;
  // The component of the last popup of each kind: the one that answered its content message.
  engine::Ref<engine::Component> Script_Msg;
  engine::Ref<engine::Component> Script_Ins_Item_3;
  engine::Ref<engine::Component> Script_Ins_Draw_1x, Script_Ins_Draw_10x;

  bool PossibleMessage = true;
  bool State_enough = true;

  void Start() override;

  // ---- toasts ----
  void SystemMessage(const std::string& text, int kind);
  void MSG_BUY_SUCCESS();
  void MSG_JUST_SUCCESS();
  void MSG_UPGRADE_SUCCESS();
  void MSG_NOT_ENOUGH_MATERIAL();
  void MSG_INVENFULL();
  void MSG_FAIL();
  void SYS_MSG_NEED_LOGIN();
  void SYS_MSG_WAIT();
  void SystemMessage_Gold(const std::string& text);
  void SystemMessage_Gem(const std::string& text);
  void Make_Popup_Text(const std::string& text, const engine::Color& colour);
  // A notice that stays up until the player presses its button; nullptr without a template.
  engine::GameObject* Make_Notice(const std::string& text);

  // ---- popups and effects ----
  void Make_Popup_Wave(int n);
  void Make_Popup_Ingame_Get_Wp(int weapon);
  void Make_Popup_Ingame_Get_Material(int index, int count);
  void Make_Popup_Get_Material(int index, int count);
  void Make_Popup_Get_Item_3_Wp_Item1_Item2_bcoin(int weapon, int count1, int count2, int count3);
  void Make_Popup_Get_Item_3_Wp_Item1_Item2_m32(int weapon, int count1, int count2, int count3);
  void Make_Popup_Get_Eq_1x(int weapon);
  void Make_Popup_Get_Eq_10x(const std::vector<int>& ids);
  void Make_Popup_Get_Eq_50x(const std::vector<int>& ids);
  void Make_Popup_Weapon_Success(int index, int levels);
  void Make_Popup_Weapon_Fail();
  void Make_Fx_Upgrade_Wp(int star);
  void Make_Fx_Break_Wp(int star);
  void TO_NGUI_EF_UPGRADE(int index, engine::GameObject* parent);
  void SysMsg_Break_Weapon(int silverKeys, int goldKeys, int material1, int count1, int material2,
                           int count2);
  void SystemMessage_LVUP(int level);
  void SystemMessage_Tuto_View(int n);
  void MakeNotenough(int n);
  void WaitPossible();

  // ---- sounds (silent while the "effectoff" preference is not 0) ----
  void AudioPlay(int n);
  void AudioPlay_Click(int n);
  void AudioPlay_Success(int n);
  void AudioPlay_Buy(int n);
  void AudioPlay_Upgrade(int n);
  void AudioPlay_Craft(int n);
  void AudioPlay_Break(int n);
  void AudioPlay_Equip(int n);
  void AudioPlay_Drop(int n);
  void AudioPlay_Error();
  void AudioPlay_Elect();

  const engine::MessageTable& Messages() const override;

  // Popups that close on the back key, newest last: only the topmost live one takes a press,
  // so one press closes one popup. A popup pushes itself when it opens and removes itself
  // when it closes; a destroyed one drops out by itself.
  static void PushBackPopup(engine::GameObject* popup);
  static void RemoveBackPopup(const engine::GameObject* popup);
  static bool IsTopBackPopup(const engine::GameObject* popup);

 private:
  engine::GameObject* Parent() const;
  // Instantiates a template under the popup parent; logs and returns null when it cannot.
  engine::GameObject* Make(std::string_view templateName, std::string_view what);
  engine::GameObject* MakeAt(const std::vector<std::string>& templates, int index,
                             std::string_view what);
  // Destroys the family's live copy, if any.
  static void Replace(engine::Ref<engine::GameObject>& slot);
  void MakeMaterialPopup(const std::string& templateName, int index, int count);
  void MakeGetItem3(const std::string& templateName, int weapon, int count1, int count2, int count3);
  void MakeEq10x(const std::string& templateName, const std::vector<int>& ids, std::string_view what);
  void PlayClip(const engine::AudioClip& clip);
  void PlayFrom(const std::vector<engine::AudioClip>& clips, int n, std::string_view kind);
  engine::Routine WaitPossibleRoutine();
  // Moves a toast down past every toast made earlier in the same frame.
  void Stack(engine::GameObject* toast);

  std::vector<engine::Ref<engine::GameObject>> toastsThisFrame_;
  long long toastFrame_ = -1;
};

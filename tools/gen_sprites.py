#!/usr/bin/env python3
"""Writes data/sprites.csv: every sprite and sound name the game shows or plays.

Columns: name, kind (sprite or sound), source, use.
  sprite: source is the picture file under data/sprites/ that draws it (several names may
          share one picture; the game tints it).
  sound:  source is the synthesised cue that plays it (frontend/SynthAudio).
A name the game uses that has no row here is logged once when it is first drawn or played.
Run from anywhere: python3 tools/gen_sprites.py (reads data/Weapon.csv for the weapon kinds).
Format: header line, LF line ends, no comma inside a field, no line break after the last row.
"""
import os

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

WEAPON_KIND_PICTURE = ["weapon_sword.svg", "weapon_axe.svg", "weapon_spear.svg",
                       "weapon_hammer.svg", "weapon_twinblade.svg"]
MATERIALS = 100
SKINS = 15
COSTUME_ROWS = 20
MAPS = 15
DIGITS = 10


def weapon_kinds():
    kinds = {}
    with open(os.path.join(DATA, "Weapon.csv"), newline="") as f:
        lines = f.read().split("\n")
    header = lines[0].split(",")
    col = header.index("ITEM_W_TYPE")
    for line in lines[1:]:
        if not line:
            continue
        fields = line.split(",")
        kinds[int(fields[0])] = int(fields[col])
    return kinds


def skill_numbers():
    with open(os.path.join(DATA, "Skill.csv"), newline="") as f:
        lines = f.read().split("\n")
    return [int(line.split(",")[0]) for line in lines[1:] if line]


def material_picture(i):
    if i in (0, 1):
        return "material_common.svg", "common drop"
    if 2 <= i <= 20:
        return "material_%d.svg" % i, "chapter drop"
    if 21 <= i <= 25:
        return "material_%d.svg" % i, "dungeon drop"
    if 26 <= i <= 30:
        return "material_dismantle.svg", "dismantle material of rarity %d" % (i - 25)
    if i == 32:
        return "material_ability.svg", "ability slot currency"
    if 70 <= i <= 76:
        return "stone_%d.svg" % i, "weapon upgrade stone"
    if 91 <= i <= 95:
        return "chest_%d.svg" % (i - 90), "weapon chest of star %d" % (i - 90)
    return "material_common.svg", "material index with no item"


def rows():
    out = []

    def sprite(name, picture, use):
        out.append((name, "sprite", picture, use))

    def sound(name, cue, use):
        out.append((name, "sound", cue, use))

    # Frame pieces of the UI (atlas "UI").
    sprite("white", "white.svg", "plain fill: dimmers and backdrops")
    sprite("splash", "splash.svg", "launch splash background")
    sprite("topbar", "topbar.svg", "currency top bar background")
    sprite("bar_back", "bar_back.svg", "progress bar background")
    sprite("bar_fill", "bar_fill.svg", "progress bar fill")
    sprite("btn_base", "btn_base.svg", "plain button face")
    sprite("toast_base", "toast_base.svg", "toast background")
    sprite("toast_frame", "toast_frame.svg", "toast frame (tinted by kind)")
    sprite("banner_wave", "banner_wave.svg", "battle wave banner")
    sprite("popup_small", "popup_small.svg", "small popup panel")
    sprite("popup_mid", "popup_mid.svg", "middle popup panel")
    sprite("popup_large", "popup_large.svg", "large popup panel")
    sprite("frame_item", "frame_item.svg", "item cell frame (tinted by rarity or material)")
    sprite("glow_round", "glow_round.svg", "round glow behind a found weapon")
    sprite("glow_ray", "glow_ray.svg", "ray glow behind a found weapon")
    sprite("fx_upgrade", "fx_upgrade.svg", "upgrade effect burst (tinted by star)")
    sprite("fx_break", "fx_break.svg", "break effect shards (tinted by star)")
    sprite("tutorial_panel", "tutorial_panel.svg", "feature tutorial panel")
    sprite("levelup_badge", "levelup_badge.svg", "level-up popup badge")

    # Currencies and keys.
    sprite("gold", "gold.svg", "gold coin")
    sprite("gem", "gem.svg", "gem")
    sprite("b_coin", "b_coin.svg", "boss coin")
    sprite("key_silver", "key_silver.svg", "silver key")
    sprite("key_gold", "key_gold.svg", "gold key")
    sprite("ticket", "ticket.svg", "boss-raid ticket")
    sprite("ticket_golem", "ticket_golem.svg", "golem ticket")
    sprite("etc_m_1", "key_silver.svg", "silver key craft icon (key kind 1)")
    sprite("etc_m_2", "key_gold.svg", "gold key craft icon (key kind 2)")
    sprite("Icon_Gold", "gold.svg", "quest reward: gold")
    sprite("Icon_Gem", "gem.svg", "quest reward: gems")
    sprite("Icon_Bcoin", "b_coin.svg", "quest reward: boss coins")
    sprite("Icon_Blackgem", "gem_black.svg", "quest reward: black gems")

    # Widgets named by the screens.
    sprite("star_empty", "star_empty.svg", "grade star not reached")
    sprite("star_full", "star_full.svg", "grade star reached")
    sprite("BTN_ON", "btn_on.svg", "option switch on")
    sprite("BTN_OFF", "btn_off.svg", "option switch off")
    sprite("ButtonPressed_Blue", "stage_next.svg", "stage button: the next stage")
    sprite("ButtonPressed_Green", "stage_cleared.svg", "stage button: cleared")
    sprite("ButtonDefault", "stage_locked.svg", "stage button: locked")
    sprite("Btn_SS", "stage_next.svg", "older stage button: open")
    sprite("Btn_SS_Gray", "stage_locked.svg", "older stage button: locked")
    sprite("lock", "lock.svg", "lock mark")
    sprite("red_dot", "red_dot.svg", "red hint dot")
    sprite("draw_box_11x", "chest_weapon.svg", "level reward: a tenfold-draw box")
    sprite("arrow_left", "arrow_left.svg", "page arrow left")
    sprite("arrow_right", "arrow_right.svg", "page arrow right")
    sprite("joystick_base", "joystick_base.svg", "battle stick base")
    sprite("joystick_knob", "joystick_knob.svg", "battle stick knob")
    sprite("btn_attack", "btn_attack.svg", "battle attack button")
    sprite("btn_roll", "btn_roll.svg", "battle roll button")
    sprite("btn_jump", "btn_jump.svg", "battle jump button")
    sprite("btn_potion", "btn_potion.svg", "battle potion button")
    sprite("btn_ult", "btn_ult.svg", "battle ultimate button")
    sprite("btn_auto", "btn_auto.svg", "battle auto-play switch")
    sprite("btn_pause", "btn_pause.svg", "battle pause button")
    sprite("btn_block", "btn_block.svg", "battle block button")
    sprite("cooldown", "cooldown.svg", "radial cooldown over an action button")
    sprite("hp_bar", "bar_fill.svg", "fighter health bar")
    sprite("lang_flag", "lang_flag.svg", "language choice")
    sprite("tab", "tab.svg", "tab not selected")
    sprite("tab_on", "tab_on.svg", "tab selected")

    # The weapon bag.
    sprite("preview_back", "preview_back.svg", "stage behind a turning weapon model")
    sprite("rig_back", "rig_back.svg", "stage behind the character preview")
    sprite("check_box", "check_box.svg", "check box not ticked")
    sprite("check_on", "check_on.svg", "check box ticked")

    # Items shown in cells and rewards.
    sprite("book_normal", "book_normal.svg", "normal book (skill upgrades)")
    sprite("book_rare", "book_rare.svg", "rare book (skill purchases)")
    sprite("potion", "potion.svg", "health potion")
    sprite("potion_pack", "potion_pack.svg", "potion purchase")

    # Armour pieces (by armour slot).
    armour = ["AC_2", "HD_3", "NE_1", "GL_1", "AM_1", "SD_1", "BT_1", "SS_2"]
    for slot, name in enumerate(armour):
        sprite(name, "armour_%s.svg" % name.lower(), "armour slot %d" % slot)

    # Weapons "S" + id.
    kinds = weapon_kinds()
    for wid in range(0, max(kinds) + 1):
        if wid == 0:
            sprite("S0", "slot_empty.svg", "the empty weapon slot")
            continue
        sprite("S%d" % wid, WEAPON_KIND_PICTURE[kinds.get(wid, 0)], "weapon %d" % wid)

    # Skill icons "skill_" + skill number.
    for n in skill_numbers():
        sprite("skill_%d" % n, "skill_%d.svg" % n, "skill icon %d" % n)

    # Materials "m" + index.
    for i in range(MATERIALS):
        picture, use = material_picture(i)
        sprite("m%d" % i, picture, "material %d: %s" % (i, use))

    # Costumes: skins "PS" + number, shields "s", helmets "c", wings "w" + row index.
    # Each row its own picture, named by the row number.
    for n in range(1, SKINS + 1):
        sprite("PS%d" % n, "skin_%d.svg" % n, "skin %d" % n)
    for prefix, what in (("s", "shield"), ("c", "helmet"), ("w", "wing")):
        for i in range(COSTUME_ROWS):
            sprite("%s%d" % (prefix, i), "%s_%d.svg" % (what, i + 1), "%s row %d" % (what, i + 1))

    # Chapter maps "M" + number.
    for n in range(1, MAPS + 1):
        sprite("M%d" % n, "map_chapter.svg", "chapter map %d" % n)

    # Floating damage digits.
    for d in range(DIGITS):
        sprite("digit_%d" % d, "digit_%d.svg" % d, "damage number digit %d" % d)
    sprite("sign_plus", "sign_plus.svg", "number sign: gain or heal")
    sprite("sign_minus", "sign_minus.svg", "number sign: loss")
    sprite("sign_crit", "sign_crit.svg", "critical hit mark beside a number")
    sprite("txt_miss", "txt_miss.svg", "floating word: miss")
    sprite("txt_block", "txt_block.svg", "floating word: block")

    # Upgrades: ability slots "ability_" + slot, upgrade slots "upgrade_" + slot, stat slots
    # "stat_" + slot (the skill, ability, potion, special and stat-point screens).
    for slot, picture, use in (
            (0, "up_attack_gem", "damage percent (gems)"), (1, "up_health_gem", "HP percent (gems)"),
            (2, "up_defense_gem", "defence (gems)"), (3, "up_ticket", "boss raid ticket (gems)"),
            (4, "up_refill", "ticket refill time (gems)"), (11, "up_attack_gold", "flat damage (gold)"),
            (12, "up_health_gold", "flat HP (gold)"), (13, "up_crit_chance_gold", "critical chance (gold)"),
            (14, "up_crit_damage_gold", "critical damage (gold)"), (15, "up_potion_gold", "potion heal (gold)"),
            (20, "up_attack_coin", "damage percent (boss coins)"), (21, "up_health_coin", "HP percent (boss coins)"),
            (22, "up_defense_coin", "defence (boss coins)"), (31, "up_attack_stone", "damage percent (stones)"),
            (32, "up_health_stone", "HP percent (stones)"), (33, "up_crit_chance_stone", "critical chance (stones)"),
            (34, "up_crit_damage_stone", "critical damage (stones)"), (35, "up_potion_stone", "potion heal (stones)")):
        sprite("ability_%d" % slot, picture + ".svg", "ability slot %d: %s" % (slot, use))
    for slot, picture, use in ((2, "up_potion_cap", "potion cap"), (3, "up_potion_heal", "potion heal"),
                               (4, "up_gold_gain", "gold gain"), (5, "up_exp_gain", "experience gain"),
                               (6, "up_magic", "magic chance"), (7, "up_success", "upgrade success")):
        sprite("upgrade_%d" % slot, picture + ".svg", "upgrade slot %d: %s" % (slot, use))
    for slot, picture, use in ((1, "stat_str", "strength"), (2, "stat_dex", "dexterity"),
                               (3, "stat_int", "intelligence"), (4, "stat_vit", "vitality")):
        sprite("stat_%d" % slot, picture + ".svg", "stat slot %d: %s" % (slot, use))
    # Shop and weapon draws (pictures written by tools/gen_shop_sprites.py).
    for star in range(1, 6):
        sprite("chest_%d" % star, "chest_star_%d.svg" % star, "weapon chest of star %d in the shop" % star)
    sprite("draw_box", "draw_box.svg", "shop: draw box")
    for n in range(4):
        sprite("pack_gold_%d" % n, "pack_gold_%d.svg" % n, "shop: gold pack %d" % n)
        sprite("pack_gem_%d" % n, "pack_gem_%d.svg" % n, "shop: gem product %d" % n)
    sprite("card_back", "card_back.svg", "draw popup: card face behind a weapon")
    sprite("icon_video", "icon_video.svg", "rewarded video button")
    sprite("icon_gift", "icon_gift.svg", "free reward and gift section")
    sprite("icon_coupon", "icon_coupon.svg", "coupon page")
    sprite("pack_adfree", "pack_adfree.svg", "shop: ad-free pack")
    sprite("pack_daily", "pack_daily.svg", "shop: daily packs")
    sprite("pack_premium", "pack_premium.svg", "shop: premium pack")
    sprite("pack_goal_1", "pack_goal_1.svg", "shop: level goal pack")
    sprite("pack_goal_2", "pack_goal_2.svg", "shop: grand goal pack")
    sprite("pack_costume_1", "pack_costume_1.svg", "shop: knight costume set")
    sprite("pack_costume_2", "pack_costume_2.svg", "shop: ranger costume set")

    # UI sounds of the feedback service.
    for name, cue, use in (
            ("ui_click", "click", "click or select"),
            ("ui_gain", "gain", "gain or reward"),
            ("ui_refused", "refused", "refused: not enough or not allowed"),
            ("ui_unused", "click", "general sound 3 (never played)"),
            ("ui_done", "done", "lobby purchase or upgrade done"),
            ("ui_advance", "advance", "weapon advance"),
            ("ui_mine", "mine", "mine hit"),
            ("ui_great_upgrade", "great", "weapon great upgrade"),
            ("ui_success", "done", "success"),
            ("ui_buy", "done", "purchase"),
            ("ui_upgrade", "done", "upgrade"),
            ("ui_craft", "done", "craft"),
            ("ui_break", "refused", "weapon break"),
            ("ui_equip", "click", "equip"),
            ("ui_drop", "gain", "item drop"),
            ("ui_error", "refused", "refusal"),
            ("ui_elect", "advance", "electric crackle of a rare draw")):
        sound(name, cue, use)

    # Music.
    sound("bgm_lobby", "music_lobby", "lobby music")
    sound("bgm_battle", "music_battle", "battle music")

    # Battle sounds: effect sounds by index (the effect templates play theirs when placed),
    # slashes by effect type.
    effect_sounds = {
        0: ("advance", "skill ping"), 1: ("advance", "equipment skill ping"),
        2: ("great", "ultimate ping"), 3: ("click", "dash roll"), 4: ("click", "jump"),
        5: ("mine", "blocked hit"), 6: ("gain", "pickup"), 7: ("done", "potion"),
        8: ("click", "missed hit"), 9: ("advance", "teleport"), 10: ("refused", "condition hit"),
        11: ("great", "ultimate charge")}
    for i in range(12):
        cue, use = effect_sounds[i]
        sound("sfx_ef_%d" % i, cue, use)
    for i in range(12):
        sound("sfx_slash_%d" % i, "slash", "slash of effect type %d" % i)
    for name, cue, use in (
            ("voice_player_attack_1", "slash", "player combo step 1"),
            ("voice_player_attack_2", "slash", "player combo step 2"),
            ("voice_player_attack_3", "slash", "player combo step 3"),
            ("voice_player_cast", "advance", "player skill cast"),
            ("voice_player_hurt", "refused", "player hurt"),
            ("voice_enemy_attack", "slash", "enemy attack"),
            ("voice_enemy_hurt", "refused", "enemy hurt"),
            ("voice_boss_attack", "slash", "boss attack"),
            ("voice_boss_hurt", "refused", "boss hurt"),
            ("step_walk", "click", "player footsteps")):
        sound(name, cue, use)
    return out


def main():
    body = ["name,kind,source,use"]
    seen = set()
    for name, kind, source, use in rows():
        assert name not in seen, name
        assert "," not in use and "," not in source, name
        seen.add(name)
        body.append(",".join((name, kind, source, use)))
    with open(os.path.join(DATA, "sprites.csv"), "w", newline="\n") as f:
        f.write("\n".join(body))


if __name__ == "__main__":
    main()

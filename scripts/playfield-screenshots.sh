#!/usr/bin/env bash
# Renders the playfield screenshots into docs/screenshots/ with the headless game, played
# by taps as a newcomer would: the loading screen, a new game, the tutorial's elevator
# and cart steps, the first creature at work, the creature shop, five working floors and
# the worker house, the settings and the statistics. Run after a release build.
#
#   bash scripts/playfield-screenshots.sh [PERCENT]   text size 100 (default, into
#   docs/screenshots/), 125 or 150 (into docs/screenshots/text-PERCENT/)
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/release/dragonshaft
percent=${1:-100}
case $percent in 100) out=$PWD/docs/screenshots ;; 125 | 150) out=$PWD/docs/screenshots/text-$percent ;;
  *) echo "usage: $0 [100|125|150]" >&2; exit 2 ;; esac
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The player's text size, as the settings keep it.
text_size() { echo "{\"TextSizePercent\":{\"int\":$percent}}" >"$data/preferences.json"; }
floor=Playfield/Shaft/Floors/3
shop=Playfield/UiCanvas/PanelDragon/Window/Scroller
# Every answer must be ok and everything looked at visible; the first that is not stops
# the script with it.
run() { "$game" headless --seed 1 --data-dir "$data" 2>/dev/null | { ! grep -m1 -E '"ok":false|"visible":false'; }; }

text_size
run <<SCRIPT
wait 0.5
screenshot $out/00-loading.png
wait 3
visible $floor/UnlockButtons/BtnUnlock/Arrow
screenshot $out/01-new-game.png
click $floor/UnlockButtons/BtnUnlock
wait 1
click $floor/Container/BtnBuy
wait 1
visible $shop/Content/Cell0/ImgArrowBuy
screenshot $out/11-creature-shop.png
click $shop/Content/Cell0/BtnBuy
wait 1
click $floor/Container/DragonHolder/Dragon
wait 2.3
screenshot $out/02-first-creature-mining.png
wait 7.7
visible Playfield/Shaft/Elevator/Cabin/Arrow
screenshot $out/09-tutorial-elevator.png
click Playfield/Shaft/Elevator/Cabin
wait 8
visible Playfield/TopCell/Arrow
screenshot $out/10-tutorial-cart.png
quit
SCRIPT

# The whole new game to five floors, then a look at them, at the worker house, the settings
# and the statistics.
rm -rf "${data:?}"/*
text_size
{ grep -v '^state$' tests/e2e/new_game_to_floor_five.txt; cat <<SCRIPT
wait 2
screenshot $out/03-several-floors.png
click Playfield/MenuStrip/BtnLevelUp
wait 0.5
screenshot $out/04-panel-open.png
key Escape
click Playfield/ResourceBar/BtnSettings
wait 0.5
screenshot $out/05-settings.png
click Playfield/UiCanvas/PanelSettings/Window/BtnStatistics
wait 0.5
screenshot $out/06-statistics.png
quit
SCRIPT
} | run
echo "screenshots in $out"

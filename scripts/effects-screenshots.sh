#!/usr/bin/env bash
# Renders the screenshots of the placed effects into docs/screenshots/ with the headless
# game: a creature at work with its sparks, shadow and the vehicles' lamps, a glowing
# creature, a notch kept clear by the safe area, and the rating card of the second start.
# Run after a release build.
#
#   bash scripts/effects-screenshots.sh [PERCENT]   text size 100 (default, into
#   docs/screenshots/), 125 or 150 (into docs/screenshots/text-PERCENT/)
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/release/dragonshaft
percent=${1:-100}
case $percent in 100) out=docs/screenshots ;; 125 | 150) out=docs/screenshots/text-$percent ;;
  *) echo "usage: $0 [100|125|150]" >&2; exit 2 ;; esac
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The player's text size, as the settings keep it.
echo "{\"TextSizePercent\":{\"int\":$percent}}" >"$data/preferences.json"
floor=Playfield/Shaft/Floors/3
# Every answer must be ok; the first that is not stops the script with it.
run() { "$game" headless --seed 1 --data-dir "$data" 2>/dev/null | { ! grep -m1 '"ok":false'; }; }

# Seed 1 draws the first catalogue domain; the card shows headless as in the window.
echo '{"reviewHeadlessOutcome":"show"}' >"$data/settings.json"
run <<SCRIPT
wait 3.5
click $floor/UnlockButtons/BtnUnlock
click $floor/Container/BtnBuy
wait 0.1
click Playfield/UiCanvas/PanelDragon/Window/Scroller/Content/Cell0/BtnBuy
click $floor/Container/DragonHolder/Dragon
wait 2.35
screenshot $PWD/$out/05-creature-at-work.png
wait 6
click Playfield/TopCell/Cart
wait 0.5
screenshot $PWD/$out/06-cart-wheels-and-lamps.png
quit
SCRIPT

# The shop sells only first-level creatures, none of which glows: the floor's creature
# becomes one whose body glows, straight in the save.
sqlite3 "$data/scores.sqlite" "UPDATE my_product SET productid = 2822; UPDATE my_fighter SET productid = 2822"
DRAGONSHAFT_SAFE_AREA=96,0,0,0 run <<SCRIPT
wait 3.5
shown ReviewOverlay
screenshot $PWD/$out/07-rating-card-and-notch.png
click ReviewOverlay/Close
click $floor/Container/DragonHolder/Dragon
wait 0.75
screenshot $PWD/$out/08-glowing-creature.png
quit
SCRIPT
echo "screenshots in $out"

#!/usr/bin/python3
"""The browser page in a real headless Chromium: it draws, plays the tutorial's first
steps by touch and by mouse at the places the page's automation hook reports, and a
reload finds the save in IndexedDB.

    browser_test.py --page build/web [--screenshot FILE]

Exits 77 (skipped) when Chromium, its driver, Selenium or the built page is missing,
unless CI=true, where that is a failure.
"""
import argparse
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import web_page  # noqa: E402

# The tutorial's first steps: the arrow that must show, then the node to tap, how, and
# what the game's state is once the tap has landed.
STEPS = [
    ("Playfield/Shaft/Floors/3/UnlockButtons/BtnUnlock/Arrow", "Playfield/Shaft/Floors/3/UnlockButtons/BtnUnlock",
     "touch", lambda s: web_page.floor(s, 3)["level"] == 1 and s["cash"] == "500"),
    ("Playfield/Shaft/Floors/3/Container/BtnBuy/Arrow", "Playfield/Shaft/Floors/3/Container/BtnBuy",
     "mouse", lambda s: "PanelDragon" in s["panels"]),
    ("Playfield/UiCanvas/PanelDragon/Window/Scroller/Content/Cell0/ImgArrowBuy",
     "Playfield/UiCanvas/PanelDragon/Window/Scroller/Content/Cell0/BtnBuy",
     "mouse", lambda s: "PanelDragon" not in s["panels"] and s["tutorialIndex"] >= 3),
]


SETTINGS = "Playfield/ResourceBar/BtnSettings"
SAVE = "Playfield/UiCanvas/PanelSettings/Window/Save/"
CONFIRM = "Playfield/UiCanvas/PanelSettings/Window/Confirm/"


def saved_part(state):
    """What a reload must give back: the money, the tutorial's step and every floor."""
    return {"cash": state["cash"], "gems": state["gems"], "tutorialIndex": state["tutorialIndex"],
            "floors": [(f["id"], f["item"], f["level"]) for f in state["floors"]]}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--screenshot")
    args = parser.parse_args()

    # A phone's density: the canvas's pixels are twice its CSS size.
    with web_page.Browser(args.page, width=412, height=860, scale=2) as browser:
        browser.open()
        canvas = browser.js("var c = Module.canvas; return [c.clientWidth, c.clientHeight, c.width, c.height, "
                            "innerWidth, innerHeight, devicePixelRatio]")
        css_w, css_h, px_w, px_h, view_w, view_h, ratio = canvas
        if (css_w, css_h) != (view_w, view_h) or (px_w, px_h) != (round(css_w * ratio), round(css_h * ratio)):
            web_page.fail("the canvas is %dx%d CSS pixels, %dx%d pixels, in a %dx%d viewport at density %g"
                          % (css_w, css_h, px_w, px_h, view_w, view_h, ratio))
        before_tutorial = browser.state()
        if before_tutorial["cash"] != "1500" or web_page.floor(before_tutorial, 3)["level"] != 0:
            web_page.fail("a fresh profile did not start a new game: %s" % saved_part(before_tutorial))
        for arrow, target, how, landed in STEPS:
            browser.wait_visible(arrow)
            browser.tap(target, how)
            browser.wait_for(lambda: landed(browser.state()), "the tap on %s did not land" % target)
        browser.wait_for(browser.saved, "the save was not written to IndexedDB")
        before = saved_part(browser.state())
        if args.screenshot:
            browser.screenshot(args.screenshot)

        browser.reload()
        after = saved_part(browser.state())
        if after != before:
            web_page.fail("after the reload the game is %s, before it was %s" % (after, before))

        # The settings panel's export downloads the save file.
        downloads = tempfile.mkdtemp(prefix="dragonshaft-downloads-")
        browser.allow_downloads(downloads)
        exported = os.path.join(downloads, "dragonshaft-save.dsave")
        browser.wait_visible(SETTINGS)
        browser.tap(SETTINGS)
        browser.wait_visible(SAVE + "BtnExport")
        browser.tap(SAVE + "BtnExport")
        browser.wait_for(lambda: os.path.isfile(exported) and os.path.getsize(exported) > 0,
                         "the export was not downloaded")

    # Another browser, so a new game: a damaged upload is refused, the downloaded one
    # replaces the new game's save.
    with web_page.Browser(args.page) as browser:
        browser.open()
        browser.wait_visible(SETTINGS)
        browser.tap(SETTINGS)
        damaged = os.path.join(downloads, "damaged.dsave")
        with open(exported, "rb") as whole, open(damaged, "wb") as cut:
            cut.write(whole.read()[: os.path.getsize(exported) // 2])
        for upload, expected in ((damaged, "new"), (exported, "imported")):
            browser.wait_visible(SAVE + "BtnImport")
            browser.tap(SAVE + "BtnImport")
            browser.upload("import-save", upload)
            if expected == "new":
                browser.wait_for(lambda: browser.command("text " + SAVE + "LblSaveStatus").get("text", "")
                                 .startswith("Not imported"), "the damaged file was not refused")
                if saved_part(browser.state())["cash"] != "1500":
                    web_page.fail("a damaged file changed the new game")
            else:
                browser.wait_visible(CONFIRM + "BtnReplace")
                browser.tap(CONFIRM + "BtnReplace")
                browser.wait_for(lambda: saved_part(browser.state()) == before,
                                 "the imported save did not replace the new game's")
    print("web page: drew, played %d tutorial steps, resumed after a reload at cash %s, tutorial step %d, "
          "exported the save and imported it into another browser, refusing a damaged file"
          % (len(STEPS), before["cash"], before["tutorialIndex"]))


if __name__ == "__main__":
    main()

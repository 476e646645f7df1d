"""The built browser page served from 127.0.0.1 and driven in headless Chromium through
chromedriver: what the browser test and the page benchmark share."""
import functools
import http.server
import json
import os
import shutil
import sys
import tempfile
import threading
import time

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
SKIPPED = 77


def fail(message):
    print("web page: " + message, file=sys.stderr)
    sys.exit(1)


def missing(what):
    """A tool or the page is missing: a failure in CI, else the test is skipped."""
    if os.environ.get("CI") == "true":
        fail(what + " (CI=true: the browser test must run)")
    print("web page: skipped: " + what, file=sys.stderr)
    sys.exit(SKIPPED)


def floor(state, floor_id):
    return next(f for f in state["floors"] if f["id"] == floor_id)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


class Browser:
    """One Chromium with a profile of its own (so an empty IndexedDB) on the page."""

    def __init__(self, page_dir, width=540, height=960, scale=1):
        for tool in (CHROMIUM, CHROMEDRIVER):
            if not os.access(tool, os.X_OK):
                missing(tool + " is not installed (bash scripts/web-deps.sh installs it)")
        try:
            import selenium  # noqa: F401
        except ImportError:
            missing("python3-selenium is not installed (bash scripts/web-deps.sh installs it)")
        for name in ("index.html", "dragonshaft.js", "dragonshaft.wasm", "dragonshaft.data"):
            if not os.path.isfile(os.path.join(page_dir, name)):
                missing("%s has no %s (bash scripts/web.sh --no-serve builds the page)" % (page_dir, name))
        self.page_dir, self.width, self.height, self.scale = page_dir, width, height, scale

    def __enter__(self):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        handler = functools.partial(QuietHandler, directory=self.page_dir)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = "http://127.0.0.1:%d/index.html" % self.server.server_address[1]
        self.profile = tempfile.mkdtemp(prefix="dragonshaft-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for arg in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--mute-audio",
                    "--window-size=%d,%d" % (self.width, self.height),
                    "--force-device-scale-factor=%g" % self.scale, "--user-data-dir=" + self.profile):
            options.add_argument(arg)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        return self

    def __exit__(self, kind, value, trace):
        if kind is not None:
            for entry in self.driver.get_log("browser")[-20:]:
                print("browser: " + entry["message"], file=sys.stderr)
        self.driver.quit()
        self.server.shutdown()
        shutil.rmtree(self.profile, ignore_errors=True)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait_for(self, condition, message, timeout=60):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            failure = self.js("return window.dragonshaft && window.dragonshaft.failure")
            if failure:
                fail("the game did not start: " + failure)
            if condition():
                return
            time.sleep(0.05)
        fail(message + " within %d s" % timeout)

    def open(self, query=""):
        self.driver.get(self.url + query)
        self.wait_first_frame()

    def reload(self):
        self.driver.refresh()
        self.wait_first_frame()

    def wait_first_frame(self):
        self.wait_for(lambda: (self.js("return window.dragonshaft && window.dragonshaft.frames") or 0) > 0,
                      "the page drew no frame")

    def command(self, line):
        return json.loads(self.js("return JSON.stringify(window.dragonshaft.command(arguments[0]))", line))

    def state(self):
        return self.command("state")

    def saved(self):
        return self.js("return window.dragonshaft.saved()")

    def visible(self, path):
        return self.command("visible " + path)

    def wait_visible(self, path):
        self.wait_for(lambda: self.visible(path).get("visible"), "%s did not show" % path)

    def tap(self, path, how="mouse"):
        """A press and release at the node's centre, where the page's hook says it is drawn."""
        from selenium.webdriver.common.actions import interaction
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        from selenium.webdriver.common.actions.pointer_input import PointerInput

        answer = self.visible(path)
        if not answer.get("visible"):
            fail("%s cannot be tapped: %s" % (path, answer))
        r = answer["rect"]
        at = self.js("return window.dragonshaft.pagePoint(arguments[0], arguments[1])",
                     r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)
        kind = interaction.POINTER_TOUCH if how == "touch" else interaction.POINTER_MOUSE
        actions = ActionBuilder(self.driver, mouse=PointerInput(kind, how))
        actions.pointer_action.move_to_location(round(at["x"]), round(at["y"])).pointer_down().pause(0.05).pointer_up()
        actions.perform()

    def allow_downloads(self, folder):
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})

    def upload(self, element_id, file):
        """What a player picking `file` in the page's file input does."""
        from selenium.webdriver.common.by import By

        self.driver.find_element(By.ID, element_id).send_keys(os.path.abspath(file))

    def screenshot(self, file):
        os.makedirs(os.path.dirname(os.path.abspath(file)), exist_ok=True)
        self.driver.save_screenshot(file)

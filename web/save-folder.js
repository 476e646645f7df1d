// The save folder in the browser's IndexedDB, for the game's WebAssembly module.
// Module.dragonshaftSave: `dirty` when the folder changed since the last write to
// IndexedDB began, `busy` while one runs, `writes` the number finished; sync() starts one
// when due (the game calls it after every frame, the page when it is hidden). A write is
// one IndexedDB transaction, so IndexedDB always holds the folder as it was at one moment:
// the database and its log together.
Module.dragonshaftMountSave = function (dir, ready) {
  FS.mkdirTree(dir);
  FS.mount(IDBFS, {}, dir);
  var save = { dir: dir, dirty: false, busy: false, writes: 0, failures: 0 };
  Module.dragonshaftSave = save;
  var touched = function (path) {
    if (path === dir || path.startsWith(dir + '/')) save.dirty = true;
  };
  // Every way the game changes a file goes through one of these.
  var watch = function (name, pathOf) {
    var original = FS[name];
    FS[name] = function () {
      touched(pathOf.apply(null, arguments));
      return original.apply(FS, arguments);
    };
  };
  var named = function (target) { return typeof target === 'string' ? target : FS.getPath(target); };
  watch('write', function (stream) { return stream.path || ''; });
  watch('truncate', named);
  watch('unlink', named);
  watch('rmdir', named);
  watch('mkdir', named);
  watch('rename', function (from, to) {
    touched(from);
    return to;
  });
  save.sync = function () {
    if (!save.dirty || save.busy) return;
    save.dirty = false;
    save.busy = true;
    FS.syncfs(false, function (error) {
      save.busy = false;
      if (error) {
        save.failures++;
        save.dirty = true;
        console.error('Dragonshaft: the save could not be written to IndexedDB: ' + error);
        return;
      }
      save.writes++;
      save.sync();
    });
  };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') save.sync();
  });
  window.addEventListener('pagehide', save.sync);
  FS.syncfs(true, function (error) {
    if (error) console.error('Dragonshaft: the saved game could not be read from IndexedDB: ' + error);
    save.dirty = false;
    ready();
  });
};

// The settings panel's save file on the page: each time the game writes it (it writes a
// temporary file and renames it into place) the browser downloads it.
Module.dragonshaftOfferDownloads = function (file) {
  var rename = FS.rename;
  FS.rename = function (from, to) {
    var result = rename.apply(FS, arguments);
    if (to === file) {
      var url = URL.createObjectURL(new Blob([FS.readFile(file)], { type: 'application/octet-stream' }));
      var link = document.createElement('a');
      link.href = url;
      link.download = file.split('/').pop();
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
    }
    return result;
  };
};

// The settings panel's import on the page: the player picks a file (the page's file input),
// which is put at `file` before `picked` runs the import's checks on it.
Module.dragonshaftPickSave = function (file, picked) {
  var input = document.getElementById('import-save');
  input.value = '';
  input.onchange = function () {
    if (!input.files.length) return;
    input.files[0].arrayBuffer().then(function (buffer) {
      FS.writeFile(file, new Uint8Array(buffer));
      picked();
    });
  };
  input.click();
};

// SDL's audio calls these from its own JavaScript, which does not say it needs them.
mergeInto(LibraryManager.library, {
  dragonshaft_sdl_audio__deps: ['$autoResumeAudioContext', '$dynCall'],
  dragonshaft_sdl_audio: function () {},
});

// Page helpers the program's libraries call from their own JavaScript: SDL's sound resumes the
// page's audio after the first touch and calls back into the program. The linker keeps only
// what the program names, so the program names this entry, and it brings them along.
mergeInto(LibraryManager.library, {
  quillorun_keep_page_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  quillorun_keep_page_helpers: function () {},
});

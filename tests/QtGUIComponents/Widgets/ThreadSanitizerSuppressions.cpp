// What ThreadSanitizer cannot follow in the meter feed test, which runs only in the
// ThreadSanitizer tree. Qt is not built with the sanitizer: a value queued to the GUI thread is
// copied into Qt's posted-event queue under a QMutex whose ordering the sanitizer does not see,
// so it reports the copy (made in Qt) against the read (unpacked in the slot call) as a race.
// Our own fields shared with the feeding thread stay checked.

extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libQt5Core.so.5\n"
           "race:QtPrivate::FunctorCall<QtPrivate::IndexesList<0>, QtPrivate::List<QRect>\n";
}

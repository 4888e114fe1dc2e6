package kelvoran.test.realrti;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

import kelvoran.test.Recorder;

/** What the cases expect of the lines their recording callbacks keep, and the failures that name it. */
final class Check {
    private Check() {
    }

    static void that(boolean holds, String what) {
        if (!holds) {
            throw new AssertionError(what);
        }
    }

    /** The driver's threads threw nothing. */
    static void nothingThrown(String[] thrown) {
        that(thrown.length == 0, "the threads threw: " + String.join("; ", thrown));
    }

    /**
     * The lines a recorder has drained so far, kept: a wait counts them as
     * they arrive, a check reads them all at the end.
     */
    static final class Seen {
        private final Recorder recorder;
        private final List<String> lines = new ArrayList<>();

        Seen(Recorder recorder) {
            this.recorder = recorder;
        }

        synchronized List<String> lines() {
            lines.addAll(Arrays.asList(recorder.drain()));
            return new ArrayList<>(lines);
        }

        /** The lines of the callback `method`. */
        List<String> of(String method) {
            List<String> result = new ArrayList<>();
            for (String line : lines()) {
                if (line.startsWith(method + "(")) {
                    result.add(line);
                }
            }
            return result;
        }

        int count(String method) {
            return of(method).size();
        }

        /** Argument `index` of each line of `method`, as rendered (a label in quotes). */
        List<String> arguments(String method, int index) {
            List<String> result = new ArrayList<>();
            for (String line : of(method)) {
                String[] arguments = line.substring(method.length() + 1, line.length() - 1).split(", ");
                result.add(index < arguments.length ? arguments[index] : "(none)");
            }
            return result;
        }

        void clear() {
            lines();
            synchronized (this) {
                lines.clear();
            }
        }
    }

    /**
     * `count` lines of `method` arrived, line i holding the value of update
     * or interaction i (its decimal text): each once, in the order sent.
     */
    static void eachOnceInOrder(Seen seen, String method, int count) {
        List<String> lines = seen.of(method);
        that(lines.size() == count, method + ": " + lines.size() + " of " + count + " arrived");
        for (int i = 0; i < count; i++) {
            String value = "{\"" + i + "\"}";
            that(lines.get(i).contains(value), method + " " + i + " (holding " + value + ") reached Java as "
                    + lines.get(i));
        }
    }

    /**
     * The points "p0" ... "p<count-1>" were each registered and announced
     * once, in that order.
     */
    static void pointsInOrder(Seen seen, int count) {
        List<String> labels = new ArrayList<>();
        for (int i = 0; i < count; i++) {
            labels.add("\"p" + i + "\"");
        }
        that(seen.arguments("synchronizationPointRegistrationSucceeded", 0).equals(labels),
                "registrations succeeded: " + seen.arguments("synchronizationPointRegistrationSucceeded", 0));
        that(seen.arguments("announceSynchronizationPoint", 0).equals(labels),
                "points announced: " + seen.arguments("announceSynchronizationPoint", 0));
    }
}

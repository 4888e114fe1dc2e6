package kelvoran.test;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * Recording machinery shared by the callback objects of the tests of all three
 * libraries. A subclass declares the callback methods of one library; each of
 * them appends one line "name(arg, arg, ...)" with every argument rendered
 * exactly (see the render methods), then throws IllegalStateException if
 * throwFrom asked that method to, or runs what afterCall gave it.
 */
public abstract class Recorder {
    private final List<String> lines = new ArrayList<>();
    private final Map<String, String> throwing = new HashMap<>();
    private final Map<String, Runnable> after = new HashMap<>();

    /** Returns the recorded lines in call order and forgets them. */
    public synchronized String[] drain() {
        String[] result = lines.toArray(new String[0]);
        lines.clear();
        return result;
    }

    /**
     * Makes the callback method of that name throw IllegalStateException with
     * the message, after recording its call, on every call until reset.
     */
    public synchronized void throwFrom(String methodName, String message) {
        throwing.put(methodName, message);
    }

    /**
     * Makes the callback method of that name run `action` after recording its
     * call (outside this object's lock), on every call until reset.
     */
    public synchronized void afterCall(String methodName, Runnable action) {
        after.put(methodName, action);
    }

    /** Forgets the recorded lines and every throwFrom and afterCall request. */
    public synchronized void reset() {
        lines.clear();
        throwing.clear();
        after.clear();
    }

    /** Appends the line of one call, then throws or runs what was asked for it. */
    protected final void record(String methodName, String... renderedArguments) {
        Runnable action;
        synchronized (this) {
            lines.add(methodName + "(" + String.join(", ", renderedArguments) + ")");
            if (throwing.containsKey(methodName)) {
                throw new IllegalStateException(throwing.get(methodName));
            }
            action = after.get(methodName);
        }
        if (action != null) {
            action.run();
        }
    }

    /** Bytes as lower-case hex pairs separated by blanks in brackets: "[00 41 ff]", "[]", "null". */
    public static String render(byte[] bytes) {
        if (bytes == null) {
            return "null";
        }
        StringBuilder out = new StringBuilder("[");
        for (int i = 0; i < bytes.length; i++) {
            if (i > 0) {
                out.append(' ');
            }
            out.append(Character.forDigit((bytes[i] >> 4) & 0xf, 16));
            out.append(Character.forDigit(bytes[i] & 0xf, 16));
        }
        return out.append(']').toString();
    }

    /**
     * A string in double quotes: printable ASCII as itself except the quote
     * and the backslash (written \" and \\), every other char as a lower-case
     * backslash-u escape of four hex digits; "null" for null.
     */
    public static String render(String text) {
        if (text == null) {
            return "null";
        }
        StringBuilder out = new StringBuilder("\"");
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c == '"' || c == '\\') {
                out.append('\\').append(c);
            } else if (c >= 0x20 && c < 0x7f) {
                out.append(c);
            } else {
                out.append(String.format("\\u%04x", (int) c));
            }
        }
        return out.append('"').toString();
    }

    /** A string array as {"a","b"} with each element rendered as a string; "{}" empty, "null" for null. */
    public static String render(String[] texts) {
        if (texts == null) {
            return "null";
        }
        StringBuilder out = new StringBuilder("{");
        for (int i = 0; i < texts.length; i++) {
            if (i > 0) {
                out.append(',');
            }
            out.append(render(texts[i]));
        }
        return out.append('}').toString();
    }

    public static String render(int value) {
        return Integer.toString(value);
    }

    public static String render(boolean value) {
        return Boolean.toString(value);
    }
}

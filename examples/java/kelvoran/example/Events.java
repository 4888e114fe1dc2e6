package kelvoran.example;

import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Map;
import java.util.Set;

/**
 * What one example federate receives, whichever library delivers it: prints
 * it and remembers what the example waits for. Each library's callback class
 * forwards its callbacks here; they run inside tick, on its thread.
 */
final class Events {
    private final String federate;
    final Set<String> announced = new HashSet<>();
    final Set<String> synchronizedPoints = new HashSet<>();
    final Set<String> reservedNames = new HashSet<>();
    final Map<String, String> discovered = new HashMap<>();  // instance handle -> instance name
    int removals;
    int timeSwitchesEnabled;  // regulation and constraint, once each
    double grantedTime;

    Events(String federate) {
        this.federate = federate;
    }

    void discovered(byte[] instance, String className, String name) {
        discovered.put(Arrays.toString(instance), name);
        print("discovered \"" + name + "\", an instance of " + className);
    }

    void reflected(byte[] instance, String[] names, String[] values, byte[] tag, byte[] time) {
        String when = time == null ? "" : " at time " + Float64Time.value(time);
        print("reflected \"" + nameOf(instance) + "\"" + when + ": " + pairs(names, values) + " (tag \"" + text(tag)
                + "\")");
    }

    void received(String className, String[] names, String[] values) {
        print("received " + className + ": " + pairs(names, values));
    }

    void removed(byte[] instance) {
        print("removed \"" + nameOf(instance) + "\"");
        removals++;
    }

    private String nameOf(byte[] instance) {
        return discovered.getOrDefault(Arrays.toString(instance), "?");
    }

    private void print(String line) {
        System.out.println(federate + ": " + line);
    }

    // "Name = "Herbie", Speed = "88 km/h"": each value decoded as UTF-8 text.
    private static String pairs(String[] names, String[] values) {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < names.length; i++) {
            out.append(i > 0 ? ", " : "").append(names[i]).append(" = \"").append(text(values[i])).append('"');
        }
        return out.toString();
    }

    // A value arrives with one character per byte; its low eight bits are the byte.
    static String text(String value) {
        byte[] bytes = new byte[value.length()];
        for (int i = 0; i < bytes.length; i++) {
            bytes[i] = (byte) value.charAt(i);
        }
        return new String(bytes, StandardCharsets.UTF_8);
    }

    // A tag arrives as the bytes sent, with the zero byte that the library adds.
    static String text(byte[] tag) {
        int length = tag.length > 0 && tag[tag.length - 1] == 0 ? tag.length - 1 : tag.length;
        return new String(tag, 0, length, StandardCharsets.UTF_8);
    }
}

package kelvoran.example;

import java.util.HashMap;
import java.util.HashSet;
import java.util.Map;
import java.util.Set;

import krelvo.orvane.impl.hlaNgCpp.Kelvoran;

/**
 * The callbacks of one HLA 1.3 example federate: prints what arrives and
 * remembers what the example waits for. They run inside Kelvoran.tick, on
 * its thread.
 */
public class Hla13Callbacks extends kelvoran.hla13.NullCallbacks {
    private final String federate;
    private final Kelvoran rti;
    final Set<String> announced = new HashSet<>();
    final Set<String> synchronizedPoints = new HashSet<>();
    final Map<Integer, String> discovered = new HashMap<>();  // instance handle -> instance name
    int reflections;
    int interactions;
    int removals;

    Hla13Callbacks(String federate, Kelvoran rti) {
        this.federate = federate;
        this.rti = rti;
    }

    @Override
    public void announceSynchronizationPoint(String label, byte[] tag) {
        announced.add(label);
    }

    @Override
    public void federationSynchronized(String label) {
        synchronizedPoints.add(label);
    }

    @Override
    public void discoverObjectInstance(int instance, int objectClass, String name) {
        discovered.put(instance, name);
        print("discovered \"" + name + "\", an instance of " + rti.getObjectClassName(objectClass));
    }

    @Override
    public void reflectAttributeValues(int instance, String[] names, String[] values, byte[] tag, int orderType,
            int transportType, byte[] time) {
        String when = time == null ? "" : " at time " + Hla13Time.value(time);
        print("reflected \"" + discovered.getOrDefault(instance, "?") + "\"" + when + ": " + pairs(names, values)
                + " (tag \"" + text(tag) + "\")");
        reflections++;
    }

    @Override
    public void receiveInteraction(int interaction, String[] names, String[] values, byte[] tag, int orderType,
            int transportType, byte[] time) {
        print("received " + rti.getInteractionClassName(interaction) + ": " + pairs(names, values));
        interactions++;
    }

    @Override
    public void removeObjectInstance(int instance, byte[] tag, byte[] time) {
        print("removed \"" + discovered.getOrDefault(instance, "?") + "\"");
        removals++;
    }

    private void print(String line) {
        System.out.println("HLA 1.3 " + federate + ": " + line);
    }

    private static String pairs(String[] names, String[] values) {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < names.length; i++) {
            out.append(i > 0 ? ", " : "").append(names[i]).append(" = \"").append(Events.text(values[i]))
                    .append('"');
        }
        return out.toString();
    }

    // HLA 1.3 tags end at their first zero byte; the library hands over the bytes before it.
    private static String text(byte[] tag) {
        return tag == null ? "" : Events.text(tag);
    }
}

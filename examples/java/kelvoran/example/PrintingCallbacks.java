package kelvoran.example;

import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Map;
import java.util.Set;

import kelvoran.NullCallbacks;
import krelvo.orvane.impl.hla1516eCpp.Kelvoran;

/**
 * The callbacks of one example federate: prints what arrives and remembers
 * what the example waits for. They run inside Kelvoran.tick, on its thread.
 */
public class PrintingCallbacks extends NullCallbacks {
    private final String federate;
    private final Kelvoran rti;
    final Set<String> announced = new HashSet<>();
    final Set<String> synchronizedPoints = new HashSet<>();
    final Set<String> reservedNames = new HashSet<>();
    final Map<String, String> discovered = new HashMap<>();  // instance handle -> instance name
    int removals;
    int timeSwitchesEnabled;  // regulation and constraint, once each
    double grantedTime;

    PrintingCallbacks(String federate, Kelvoran rti) {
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
    public void objectInstanceNameReservationSucceeded(String name) {
        reservedNames.add(name);
    }

    @Override
    public void discoverObjectInstance(byte[] instance, byte[] objectClass, String name, byte[] producer) {
        discovered.put(Arrays.toString(instance), name);
        print("discovered \"" + name + "\", an instance of " + rti.getObjectClassName(objectClass));
    }

    @Override
    public void reflectAttributeValues(byte[] instance, String[] names, String[] values, byte[] tag, int sentOrder,
            int transportation, byte[] time, int receivedOrder, byte[] producer) {
        String when = time == null ? "" : " at time " + StandInTime.value(time);
        print("reflected \"" + nameOf(instance) + "\"" + when + ": " + pairs(names, values) + " (tag \"" + text(tag)
                + "\")");
    }

    @Override
    public void receiveInteraction(byte[] interaction, String[] names, String[] values, byte[] tag, int sentOrder,
            int transportation, byte[] time, int receivedOrder, byte[] producer) {
        print("received " + rti.getInteractionClassName(interaction) + ": " + pairs(names, values));
    }

    @Override
    public void removeObjectInstance(byte[] instance, byte[] tag, int sentOrder, byte[] time, int receivedOrder,
            byte[] producer) {
        print("removed \"" + nameOf(instance) + "\"");
        removals++;
    }

    @Override
    public void timeRegulationEnabled(byte[] time) {
        timeSwitchesEnabled++;
    }

    @Override
    public void timeConstrainedEnabled(byte[] time) {
        timeSwitchesEnabled++;
    }

    @Override
    public void timeAdvanceGrant(byte[] time) {
        grantedTime = StandInTime.value(time);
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

package kelvoran.example;

import kelvoran.dlc.NullCallbacks;
import krelvo.orvane.impl.hlaDlcCpp.Kelvoran;

/** The callbacks of libKelvoranDLC that the example uses, forwarded to its Events. */
public class DlcPrintingCallbacks extends NullCallbacks {
    private final Kelvoran rti;
    final Events events;

    DlcPrintingCallbacks(Events events, Kelvoran rti) {
        this.events = events;
        this.rti = rti;
    }

    @Override
    public void announceSynchronizationPoint(String label, byte[] tag) {
        events.announced.add(label);
    }

    @Override
    public void federationSynchronized(String label) {
        events.synchronizedPoints.add(label);
    }

    @Override
    public void objectInstanceNameReservationSucceeded(String name) {
        events.reservedNames.add(name);
    }

    @Override
    public void discoverObjectInstance(byte[] instance, byte[] objectClass, String name) {
        events.discovered(instance, rti.getObjectClassName(objectClass), name);
    }

    @Override
    public void reflectAttributeValues(byte[] instance, String[] names, String[] values, byte[] tag, int sentOrder,
            int transportation, byte[] time, int receivedOrder) {
        events.reflected(instance, names, values, tag, time);
    }

    @Override
    public void receiveInteraction(byte[] interaction, String[] names, String[] values, byte[] tag, int sentOrder,
            int transportation, byte[] time, int receivedOrder) {
        events.received(rti.getInteractionClassName(interaction), names, values);
    }

    @Override
    public void removeObjectInstance(byte[] instance, byte[] tag, int sentOrder, byte[] time, int receivedOrder) {
        events.removed(instance);
    }
}

package kelvoran.example;

import kelvoran.NullCallbacks;
import krelvo.orvane.impl.hla1516eCpp.Kelvoran;

/** The callbacks of libKelvoranEvolved that the example uses, forwarded to its Events. */
public class PrintingCallbacks extends NullCallbacks {
    private final Kelvoran rti;
    final Events events;

    PrintingCallbacks(Events events, Kelvoran rti) {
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
    public void discoverObjectInstance(byte[] instance, byte[] objectClass, String name, byte[] producer) {
        events.discovered(instance, rti.getObjectClassName(objectClass), name);
    }

    @Override
    public void reflectAttributeValues(byte[] instance, String[] names, String[] values, byte[] tag, int sentOrder,
            int transportation, byte[] time, int receivedOrder, byte[] producer) {
        events.reflected(instance, names, values, tag, time);
    }

    @Override
    public void receiveInteraction(byte[] interaction, String[] names, String[] values, byte[] tag, int sentOrder,
            int transportation, byte[] time, int receivedOrder, byte[] producer) {
        events.received(rti.getInteractionClassName(interaction), names, values);
    }

    @Override
    public void removeObjectInstance(byte[] instance, byte[] tag, int sentOrder, byte[] time, int receivedOrder,
            byte[] producer) {
        events.removed(instance);
    }

    @Override
    public void timeRegulationEnabled(byte[] time) {
        events.timeSwitchesEnabled++;
    }

    @Override
    public void timeConstrainedEnabled(byte[] time) {
        events.timeSwitchesEnabled++;
    }

    @Override
    public void timeAdvanceGrant(byte[] time) {
        events.grantedTime = Float64Time.value(time);
    }
}

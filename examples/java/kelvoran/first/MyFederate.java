// The README's first federate, complete and on its own (the README shows
// this file from its package line on): one HLA Evolved federate that creates
// and joins a federation, publishes the class Car, registers the car Herbie,
// updates it and resigns.
//
//   java -cp kelvoran-java.jar:. kelvoran.first.MyFederate /path/to/libKelvoranEvolved.so
package kelvoran.first;

import java.nio.charset.StandardCharsets;

import krelvo.orvane.impl.hla1516eCpp.Kelvoran;

public final class MyFederate {
    // Callbacks: extend the library's callbacks class, override what you need.
    static final class Callbacks extends kelvoran.NullCallbacks {
        boolean reserved;

        @Override
        public void objectInstanceNameReservationSucceeded(String name) {
            reserved = true;
        }
    }

    public static void main(String[] args) {
        System.load(args[0]);  // the library's absolute path
        Callbacks callbacks = new Callbacks();
        Kelvoran rti = new Kelvoran();
        rti.initInstance();
        rti.connect(callbacks, new String[0], "");  // "": the RTI's default settings

        rti.createFederationExecution("Mine", new String[] {"Cars.xml"}, "", "HLAfloat64Time");
        rti.joinFederationExecution("Me", "Example", "Mine", new String[0]);
        byte[] car = rti.getObjectClassHandle("HLAobjectRoot.Car");
        rti.publishObjectClass0(car, new String[] {"Name", "Speed"});

        // Callbacks arrive only inside tick, on the thread that calls it:
        // tick until the callback has come, by a deadline.
        rti.reserveObjectInstanceName("Herbie");
        long deadline = System.nanoTime() + 10_000_000_000L;  // 10 seconds
        while (!callbacks.reserved) {
            if (System.nanoTime() - deadline > 0) {
                throw new IllegalStateException("Me got no objectInstanceNameReservationSucceeded within 10 seconds");
            }
            rti.tick(0.01, 0.1);  // waits up to 0.01 s for a callback, then delivers what is pending
        }
        byte[] herbie = rti.registerObjectInstance(car, "Herbie");
        byte[] speed = "88 km/h".getBytes(StandardCharsets.UTF_8);
        rti.updateAttributeValues0(herbie, new String[] {"Speed"}, new Object[] {speed}, new byte[0], null);
        System.out.println("Updated Herbie: Speed = 88 km/h");

        rti.resignFederationExecution(1);  // DELETE_OBJECTS
        rti.destroyFederationExecution("Mine");
        rti.disconnect();
        System.out.println("Resigned; the federation execution is destroyed");
    }
}

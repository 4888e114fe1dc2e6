package kelvoran.test.realrti;

import java.util.Map;

import kelvoran.test.Recorder;
import kelvoran.test.dlc.RecordingCallbacks;
import kelvoran.test.dlc.SharedAdapter;
import krelvo.orvane.impl.hlaDlcCpp.Kelvoran;

/** The cases of the DLC library on a real RTI. */
final class DlcCases extends Cases<Kelvoran> {
    private static final int NO_ACTION = 5;  // ResignAction NO_ACTION

    DlcCases(Rti rti) {
        super(rti);
    }

    @Override
    Map<String, Runner.Case> table() {
        Map<String, Runner.Case> cases = super.table();
        cases.put("CallbacksCycleTicking", this::callbacksCycleTicking);
        cases.put("NestedTicks", this::nestedTicks);
        cases.put("ServicesBesideJoins", this::servicesBesideJoins);
        cases.put("CrossInitInstance", rti -> crossInitInstance(
                "FederateAlreadyExecutionMember: The adapter's federate is joined: resign it before initInstance"));
        cases.put("UnimplementedServices",
                rti -> Unimplemented.run(this, "rti1516::RTIinternalError: ", car -> car));
        return cases;
    }

    /** ServicesBesideJoins on an adapter of this library. */
    private void servicesBesideJoins(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Recorder callbacks = recording();
            Kelvoran adapter = adapter(callbacks, teardown);
            String federation = create(adapter, "ServicesBesideJoins", teardown);
            new ServicesBesideJoins<>(this, new ServicesBesideJoins.Calls<Kelvoran>() {
                @Override
                public void join(Kelvoran adapter, int cycle) {
                    adapter.joinFederationExecution("realrti", federation, callbacks);
                }

                @Override
                public void resign(Kelvoran adapter, int resignAction) {
                    adapter.resignFederationExecution(resignAction);
                }

                @Override
                public void update(Kelvoran adapter, byte[] instance, String[] names, byte[][] values) {
                    adapter.updateAttributeValues0(instance, names, values, new byte[0], null);
                }
            }, adapter).run();
        }
    }

    @Override
    Kelvoran adapter(Recorder callbacks, Rti.Teardown teardown) {
        Kelvoran adapter = new Kelvoran();
        adapter.initInstance();
        adapter.connect();
        return adapter;
    }

    @Override
    String create(Kelvoran adapter, String name, Rti.Teardown teardown) {
        String federation = rti.federationUrl(name);
        adapter.createFederationExecution(federation, rti.module("Cars-1516.xml"));
        teardown.add(() -> adapter.destroyFederationExecution(federation));
        return federation;
    }

    @Override
    void join(Kelvoran adapter, Recorder callbacks, String federateName, String federation, Rti.Teardown teardown) {
        adapter.joinFederationExecution(federateName, federation, callbacks);
        teardown.add(() -> adapter.resignFederationExecution(NO_ACTION));
    }

    @Override
    void tick(Kelvoran adapter) {
        adapter.tick(0.0, 0.0);
    }

    @Override
    byte[] objectClass(Kelvoran adapter, String name) {
        return adapter.getObjectClassHandle(name);
    }

    @Override
    byte[] interactionClass(Kelvoran adapter, String name) {
        return adapter.getInteractionClassHandle(name);
    }

    @Override
    void publish(Kelvoran adapter, byte[] objectClass, String[] attributes) {
        adapter.publishObjectClass0(objectClass, attributes);
    }

    @Override
    void subscribe(Kelvoran adapter, byte[] objectClass, String[] attributes) {
        adapter.subscribeObjectClassAttributes0(objectClass, attributes, false);
    }

    @Override
    void publishInteraction(Kelvoran adapter, byte[] interactionClass) {
        adapter.publishInteractionClass(interactionClass);
    }

    @Override
    void subscribeInteraction(Kelvoran adapter, byte[] interactionClass) {
        adapter.subscribeInteractionClass(interactionClass, false);
    }

    @Override
    byte[] register(Kelvoran adapter, byte[] objectClass, String name) {
        return adapter.registerObjectInstance(objectClass, name);
    }

    @Override
    String instanceName(Kelvoran adapter, byte[] instance) {
        return adapter.getObjectInstanceName(instance);
    }

    @Override
    void registerPoint(Kelvoran adapter, String label) {
        adapter.registerFederationSynchronizationPoint0(label, null, new byte[0]);
    }

    @Override
    boolean reserve(Kelvoran adapter, String name) {
        adapter.reserveObjectInstanceName(name);
        return true;
    }

    @Override
    Recorder recording() {
        return new RecordingCallbacks();
    }

    @Override
    Recorder announcing() {
        return new SharedAdapter.Announced();
    }

    /** Announced callbacks that also go through a NestedTick. */
    static final class TickingInside extends SharedAdapter.Announced {
        private final NestedTick<Kelvoran> nested;

        TickingInside(NestedTick<Kelvoran> nested) {
            this.nested = nested;
        }

        @Override
        public void announceSynchronizationPoint(String label, byte[] tag) {
            super.announceSynchronizationPoint(label, tag);
            String outcome = nested.announced(label);
            if (outcome != null) {
                record("nested", outcome);
            }
        }
    }

    @Override
    Recorder tickingInside(NestedTick<Kelvoran> nested) {
        return new TickingInside(nested);
    }

    @Override
    String[] twoTickers(Kelvoran receiver, Kelvoran sender, byte[] instance, String attribute, int count)
            throws InterruptedException {
        return SharedAdapter.twoTickers(receiver, sender, instance, attribute, count);
    }

    @Override
    String[] tickWhileServices(Kelvoran receiver, Kelvoran sender, byte[] instance, String attribute,
            byte[] interaction, String parameter, int count) throws InterruptedException {
        return SharedAdapter.tickWhileServices(receiver, sender, instance, attribute, interaction, parameter, count);
    }

    @Override
    String[] tickWhileCycling(Kelvoran adapter, String federation, Recorder callbacks, int cycles)
            throws InterruptedException {
        return SharedAdapter.tickWhileCycling(adapter, federation, (SharedAdapter.Announced) callbacks, NO_ACTION,
                cycles);
    }

    /** OpenRTI's DLC RTI lets evokes nest: the nested tick delivers. */
    @Override
    String nestedTick() {
        return Shared.DELIVERED;
    }

    @Override
    String wide() {
        return Shared.WIDE;
    }

    @Override
    void nanTicks(String name) throws Exception {
        TickCases.dlcNaNTicks(rti.federationUrl(name), rti.module("Cars-1516.xml"));
    }

    @Override
    String[] crossTicks(String name, String call, int count, long seconds) throws InterruptedException {
        return kelvoran.test.dlc.CrossTicks.run(rti.federationUrl(name), rti.module("Cars-1516.xml"), call, count,
                seconds);
    }

    @Override
    Check.CrossRefusal crossRefusal() {
        return Check.CrossRefusal.TICK_TURN;
    }

    /**
     * Reflections that each tick the receiver from inside, on OpenRTI's DLC
     * RTI, which evokes from inside callbacks (TickCases.dlcNestedTicks).
     */
    private void nestedTicks(Rti rti) throws Exception {
        TickCases.dlcNestedTicks(rti.federationUrl("NestedTicks"), rti.module("Cars-1516.xml"));
    }

    /**
     * Each announcement's callback resigns, joins again with itself and
     * registers the next point on its ticking thread while a second thread
     * ticks too (kelvoran.test.dlc.SharedAdapter.Cycling).
     */
    private void callbacksCycleTicking(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Kelvoran adapter = adapter(null, teardown);
            String federation = create(adapter, "CallbacksCycleTicking", teardown);
            SharedAdapter.Cycling callbacks = new SharedAdapter.Cycling(adapter, federation, NO_ACTION, Shared.CYCLES);
            join(adapter, callbacks, "cycling", federation, teardown);
            adapter.registerFederationSynchronizationPoint0("p0", null, new byte[] {1});
            Check.nothingThrown(SharedAdapter.tickWhileCallbacksCycle(adapter, callbacks, Shared.CYCLES));
            Check.pointsInOrder(new Check.Seen(callbacks), Shared.CYCLES);
        }
    }
}

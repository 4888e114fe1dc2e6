package kelvoran.test;

import java.nio.charset.StandardCharsets;

import kelvoran.NullCallbacks;
import krelvo.orvane.impl.hla1516eCpp.Kelvoran;

/**
 * CrossTicksDriver on two HLA Evolved adapters, connected with `settings`,
 * joined to `federation` (created from `fom` and `mim` by the first).
 */
public final class CrossTicks extends CrossTicksDriver<Kelvoran> {
    private static final int CANCEL_THEN_DELETE_THEN_DIVEST = 4;
    /** A resign action that the type holds and that names no action: the RTI refuses it, the federate stays. */
    private static final int NO_SUCH_ACTION = 7;
    private final String settings;
    private final String federation;
    private final String fom;
    private final String mim;
    private final byte[][] instances = new byte[2][];

    private CrossTicks(String settings, String federation, String fom, String mim) {
        this.settings = settings;
        this.federation = federation;
        this.fom = fom;
        this.mim = mim;
    }

    /** CrossTicksDriver.run on a new pair, each callback making `call`. */
    public static String[] run(String settings, String federation, String fom, String mim, String call, int count,
            long seconds) throws InterruptedException {
        return new CrossTicks(settings, federation, fom, mim).run(call, count, seconds);
    }

    /** Runs the pattern: arguments library settings federation fom mim [call, tick by default]; prints the lines. */
    public static void main(String[] args) throws InterruptedException {
        System.load(args[0]);
        print(run(args[1], args[2], args[3], args[4], args.length > 5 ? args[5] : "tick", 100, 20));
    }

    /** Callbacks that report each reflection. */
    public static final class Callbacks extends NullCallbacks {
        private final CrossTicksDriver<Kelvoran>.Side side;

        Callbacks(CrossTicksDriver<Kelvoran>.Side side) {
            this.side = side;
        }

        @Override
        public void reflectAttributeValues(byte[] instance, String[] names, String[] values, byte[] tag,
                int sentOrder, int transportationType, byte[] time, int receivedOrder, byte[] producingFederate) {
            side.reflected();
        }
    }

    @Override
    protected Kelvoran join(int index, Side side) {
        Kelvoran adapter = new Kelvoran();
        adapter.initInstance();
        adapter.connect(new Callbacks(side), new String[0], settings);
        if (index == 0) {
            adapter.createFederationExecution(federation, new String[] {fom}, mim, "HLAfloat64Time");
        }
        adapter.joinFederationExecution("Crossing " + index, "CrossTicks", federation, new String[0]);
        byte[] car = adapter.getObjectClassHandle("HLAobjectRoot.Car");
        String[] speed = {"Speed"};
        adapter.publishObjectClass0(car, speed);
        adapter.subscribeObjectClassAttributes0(car, speed, false);
        instances[index] = adapter.registerObjectInstance(car, null);
        return adapter;
    }

    @Override
    protected void tick(Kelvoran adapter) {
        adapter.tick(0.0, 0.0);
    }

    @Override
    protected void call(String call, Kelvoran adapter) {
        switch (call) {
            case "initInstance":
                adapter.initInstance();
                break;
            case "connect":
                adapter.connect(new NullCallbacks(), new String[0], settings);
                break;
            case "disconnect":
                adapter.disconnect();
                break;
            case "createFederationExecution":
                adapter.createFederationExecution(federation, new String[] {fom}, mim, "HLAfloat64Time");
                break;
            case "destroyFederationExecution":
                adapter.destroyFederationExecution(federation);
                break;
            case "joinFederationExecution":
                adapter.joinFederationExecution("Crossing again", "CrossTicks", federation, new String[0]);
                break;
            case "resignFederationExecution":
                adapter.resignFederationExecution(NO_SUCH_ACTION);
                break;
            default:
                throw new IllegalArgumentException("no call " + call);
        }
    }

    @Override
    protected void update(Kelvoran adapter, int index, String value) {
        adapter.updateAttributeValues0(instances[index], new String[] {"Speed"},
                new byte[][] {value.getBytes(StandardCharsets.UTF_8)}, new byte[] {1}, null);
    }

    @Override
    protected void leave(Kelvoran adapter, boolean last) {
        adapter.resignFederationExecution(CANCEL_THEN_DELETE_THEN_DIVEST);
        if (last) {
            adapter.destroyFederationExecution(federation);
        }
        adapter.disconnect();
    }
}

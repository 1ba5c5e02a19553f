import { AppointmentsScreen } from '@/components/appointments/appointments-screen';

export default function Page() {
  return <AppointmentsScreen />;
}

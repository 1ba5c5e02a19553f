import { StaffScreen } from '@/components/settings/staff/staff-screen';

export default function Page() {
  return <StaffScreen />;
}

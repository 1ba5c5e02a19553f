import { ProfileScreen } from '@/components/settings/profile/profile-screen';

export default function Page() {
  return <ProfileScreen />;
}
